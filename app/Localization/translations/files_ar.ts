<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>file.readFailed</source>
        <translation>تعذّرت قراءة «%1»: %2</translation>
    </message>
    <message>
        <source>file.writeFailed</source>
        <translation>تعذّرت كتابة «%1»: %2</translation>
    </message>
    <message>
        <source>file.writeFailedIn</source>
        <translation>تعذّرت الكتابة في المجلد «%1»: %2</translation>
    </message>
    <message>
        <source>file.failed</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>file.error.permission</source>
        <translation>الإذن مرفوض</translation>
    </message>
    <message>
        <source>file.error.notFound</source>
        <translation>الملف أو المجلد غير موجود</translation>
    </message>
    <message>
        <source>file.error.notFolder</source>
        <translation>جزء من المسار ليس مجلدًا</translation>
    </message>
    <message>
        <source>file.error.isFolder</source>
        <translation>إنه مجلد</translation>
    </message>
    <message>
        <source>file.error.noSpace</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>file.error.readOnly</source>
        <translation>القرص للقراءة فقط</translation>
    </message>
    <message>
        <source>file.error.nameTooLong</source>
        <translation>الاسم طويل جدًا</translation>
    </message>
    <message>
        <source>file.error.noFreeName</source>
        <translation>كل الأسماء المتاحة مستخدمة</translation>
    </message>
    <message>
        <source>file.error.linkLoop</source>
        <translation>روابط رمزية كثيرة جدًا</translation>
    </message>
    <message>
        <source>file.error.io</source>
        <translation>أبلغ القرص عن خطأ في القراءة أو الكتابة</translation>
    </message>
    <message>
        <source>file.error.notRestored</source>
        <translation>%1، وتعذّرت إعادة محتواه السابق (%2): قد يكون الملف غير مكتمل</translation>
    </message>
    <message>
        <source>file.error.other</source>
        <translation>خطأ في النظام %1</translation>
    </message>
</context>
</TS>
