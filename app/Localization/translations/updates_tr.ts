<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>direct.updates.title</source>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>direct.updates.automatic</source>
        <translation>Güncellemeleri otomatik denetle</translation>
    </message>
    <message>
        <source>direct.updates.checkNow</source>
        <translation>Şimdi denetle</translation>
    </message>
    <message>
        <source>direct.updates.check</source>
        <translation>Güncellemeleri denetle…</translation>
    </message>
</context>
</TS>
