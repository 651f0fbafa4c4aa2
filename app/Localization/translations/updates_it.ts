<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>direct.updates.title</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>direct.updates.automatic</source>
        <translation>Cerca aggiornamenti automaticamente</translation>
    </message>
    <message>
        <source>direct.updates.checkNow</source>
        <translation>Cerca ora</translation>
    </message>
    <message>
        <source>direct.updates.check</source>
        <translation>Cerca aggiornamenti…</translation>
    </message>
</context>
</TS>
