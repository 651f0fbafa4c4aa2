<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>direct.updates.title</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>direct.updates.automatic</source>
        <translation>Automatisch naar updates zoeken</translation>
    </message>
    <message>
        <source>direct.updates.checkNow</source>
        <translation>Nu zoeken</translation>
    </message>
    <message>
        <source>direct.updates.check</source>
        <translation>Naar updates zoeken…</translation>
    </message>
</context>
</TS>
