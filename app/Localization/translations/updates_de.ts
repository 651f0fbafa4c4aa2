<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>direct.updates.title</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>direct.updates.automatic</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>direct.updates.checkNow</source>
        <translation>Jetzt suchen</translation>
    </message>
    <message>
        <source>direct.updates.check</source>
        <translation>Nach Updates suchen …</translation>
    </message>
</context>
</TS>
