<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>direct.updates.title</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>direct.updates.automatic</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>direct.updates.checkNow</source>
        <translation>Buscar ahora</translation>
    </message>
    <message>
        <source>direct.updates.check</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
</context>
</TS>
