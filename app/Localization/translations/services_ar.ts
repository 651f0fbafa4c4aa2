<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.noPdf</source>
        <translation>لا يحتوي التحديد على أي ملف PDF.</translation>
    </message>
    <message>
        <source>service.needTwo</source>
        <translation>حدّد ملفَّي PDF على الأقل لدمجهما.</translation>
    </message>
    <message>
        <source>service.merge.unreadable</source>
        <translation>تعذّرت قراءة هذه الملفات: %1</translation>
    </message>
    <message>
        <source>service.merge.filename</source>
        <translation>مدمج.pdf</translation>
    </message>
    <message>
        <source>service.suffix.images</source>
        <translation>-صور</translation>
    </message>
    <message>
        <source>service.readError</source>
        <translation>تعذّرت قراءة الملف.</translation>
    </message>
    <message>
        <source>service.error.title</source>
        <translation>تعذّرت معالجة بعض الملفات</translation>
    </message>
    <message>
        <source>service.compress.doneTitle</source>
        <translation>ضغط ملف PDF</translation>
    </message>
    <message>
        <source>service.extractText.doneTitle</source>
        <translation>استخراج النص</translation>
    </message>
    <message>
        <source>service.pdfToImages.doneTitle</source>
        <translation>تحويل PDF إلى صور</translation>
    </message>
    <message>
        <source>service.merge.doneTitle</source>
        <translation>دمج ملفات PDF</translation>
    </message>
    <message>
        <source>service.unreachable</source>
        <translation>تعذّر الوصول إلى Tessary لتسليمه الطلب: %1</translation>
    </message>
</context>
</TS>
