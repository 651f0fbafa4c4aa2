<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>sign.notQualified</source>
        <translation>يضع هذا صورة توقيعك على الصفحة. ليس توقيعًا رقميًا بشهادة، ولا يحمل القيمة القانونية للتوقيع المؤهَّل.</translation>
    </message>
    <message>
        <source>sign.pickImage</source>
        <translation>اختيار صورة التوقيع…</translation>
    </message>
    <message>
        <source>sign.changeImage</source>
        <translation>تغيير الصورة…</translation>
    </message>
    <message>
        <source>sign.pngHint</source>
        <translation>تبدو صورة PNG بخلفية شفافة أفضل.</translation>
    </message>
    <message>
        <source>sign.pageStepper</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>sign.previewLabel</source>
        <translation>موضع التوقيع</translation>
    </message>
    <message>
        <source>sign.previewHint</source>
        <translation>اسحب المستطيل أو حرّكه بمفاتيح الأسهم؛ مع Shift يتحرك ١٠ نقاط في كل مرة.</translation>
    </message>
    <message>
        <source>sign.dragHint</source>
        <translation>اسحب المستطيل إلى حيث يجب أن يكون التوقيع.</translation>
    </message>
    <message>
        <source>sign.widthLabel</source>
        <translation>العرض: %1 نقطة</translation>
    </message>
    <message>
        <source>sign.rotationWarning</source>
        <translation>هذه الصفحة مُدارة بمقدار %1°: يوضع التوقيع كما تظهر الصفحة هنا ويبقى مستقيمًا.</translation>
    </message>
    <message>
        <source>sign.cta</source>
        <translation>وضع التوقيع</translation>
    </message>
    <message>
        <source>sign.signing</source>
        <translation>جارٍ وضع التوقيع…</translation>
    </message>
</context>
</TS>
