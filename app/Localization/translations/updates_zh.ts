<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>direct.updates.title</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>direct.updates.automatic</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>direct.updates.checkNow</source>
        <translation>立即检查</translation>
    </message>
    <message>
        <source>direct.updates.check</source>
        <translation>检查更新…</translation>
    </message>
</context>
</TS>
