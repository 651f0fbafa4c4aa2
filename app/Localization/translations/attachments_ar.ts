<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message numerus="yes">
        <source>attachments.foundLegend</source>
        <translation>
            <numerusform>%1 مرفق</numerusform>
            <numerusform>مرفق واحد</numerusform>
            <numerusform>مرفقان</numerusform>
            <numerusform>%1 مرفقات</numerusform>
            <numerusform>%1 مرفقًا</numerusform>
            <numerusform>%1 مرفق</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.notEncryptedWarning</source>
        <translation>المرفقات غير مشفّرة: يمكن لأي شخص يفتح ملف PDF استخراجها.</translation>
    </message>
    <message>
        <source>attachments.none</source>
        <translation>لا يحتوي ملف PDF هذا على مرفقات.</translation>
    </message>
    <message>
        <source>attachments.extract</source>
        <translation>استخراج</translation>
    </message>
    <message>
        <source>attachments.extractNamed</source>
        <translation>استخراج «%1»</translation>
    </message>
    <message>
        <source>attachments.sourceNames</source>
        <translation>مرفق المستند</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotation</source>
        <translation>تعليق توضيحي</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotationPage</source>
        <translation>تعليق توضيحي في الصفحة %1</translation>
    </message>
    <message>
        <source>attachments.attachedAs</source>
        <translation>أُرفق باسم: %1</translation>
    </message>
    <message numerus="yes">
        <source>attachments.keptCount</source>
        <translation>
            <numerusform>أُبقي على %1 مرفق موجود</numerusform>
            <numerusform>أُبقي على مرفق واحد موجود</numerusform>
            <numerusform>أُبقي على مرفقين موجودين</numerusform>
            <numerusform>أُبقي على %1 مرفقات موجودة</numerusform>
            <numerusform>أُبقي على %1 مرفقًا موجودًا</numerusform>
            <numerusform>أُبقي على %1 مرفق موجود</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removedList</source>
        <translation>أُزيل: %1</translation>
    </message>
    <message>
        <source>attachments.removedBytes</source>
        <translation>أصبح الملف أصغر بمقدار %1.</translation>
    </message>
    <message>
        <source>attachments.grewBytes</source>
        <translation>بعد إعادة كتابة الملف زاد حجمه بمقدار %1.</translation>
    </message>
    <message>
        <source>attachments.nothingRemoved</source>
        <translation>لم يُزل شيء: لا يطابق أي اسم مرفقًا.</translation>
    </message>
    <message>
        <source>attachments.notFound</source>
        <translation>غير موجود: %1</translation>
    </message>
    <message>
        <source>attachments.add</source>
        <translation>إرفاق ملفات…</translation>
    </message>
    <message>
        <source>attachments.adding</source>
        <translation>جارٍ الإرفاق…</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removeSelected</source>
        <translation>
            <numerusform>إزالة %1 محدد</numerusform>
            <numerusform>إزالة المحدد</numerusform>
            <numerusform>إزالة المحددين</numerusform>
            <numerusform>إزالة %1 محددة</numerusform>
            <numerusform>إزالة %1 محددًا</numerusform>
            <numerusform>إزالة %1 محدد</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removing</source>
        <translation>جارٍ الإزالة…</translation>
    </message>
    <message>
        <source>attachments.limitsHint</source>
        <translation>حتى ٢٠ ملفًا و٥٢٫٤ ميغابايت إجمالًا في كل مرة.</translation>
    </message>
    <message>
        <source>attachments.keyboardHint</source>
        <translation>مفتاح المسافة يحدد مرفقًا، ومفتاح الإدخال يستخرجه.</translation>
    </message>
</context>
</TS>
