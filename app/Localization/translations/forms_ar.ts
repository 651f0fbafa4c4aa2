<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>compress.images.toggle</source>
        <translation>خفض دقة الصور أيضًا</translation>
    </message>
    <message>
        <source>compress.images.resolution</source>
        <translation>الدقة: %1 نقطة/بوصة</translation>
    </message>
    <message>
        <source>compress.images.hint</source>
        <translation>يُعاد ضغط الصور ذات الدقة الأعلى بتنسيق JPEG. ولا يتغير النص والرسومات المتجهة.</translation>
    </message>
    <message>
        <source>Comprimir PDF</source>
        <translation>ضغط ملف PDF</translation>
    </message>
    <message>
        <source>common.applying</source>
        <translation>جارٍ التطبيق…</translation>
    </message>
</context>
</TS>
