<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>direct.updates.title</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>direct.updates.automatic</source>
        <translation>Check for updates automatically</translation>
    </message>
    <message>
        <source>direct.updates.checkNow</source>
        <translation>Check now</translation>
    </message>
    <message>
        <source>direct.updates.check</source>
        <translation>Check for updates…</translation>
    </message>
</context>
</TS>
