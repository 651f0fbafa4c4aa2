<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>direct.updates.title</source>
        <translation>التحديثات</translation>
    </message>
    <message>
        <source>direct.updates.automatic</source>
        <translation>البحث عن التحديثات تلقائيًا</translation>
    </message>
    <message>
        <source>direct.updates.checkNow</source>
        <translation>البحث الآن</translation>
    </message>
    <message>
        <source>direct.updates.check</source>
        <translation>البحث عن تحديثات…</translation>
    </message>
</context>
</TS>
