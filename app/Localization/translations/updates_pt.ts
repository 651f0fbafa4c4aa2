<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>direct.updates.title</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>direct.updates.automatic</source>
        <translation>Procurar atualizações automaticamente</translation>
    </message>
    <message>
        <source>direct.updates.checkNow</source>
        <translation>Procurar agora</translation>
    </message>
    <message>
        <source>direct.updates.check</source>
        <translation>Procurar atualizações…</translation>
    </message>
</context>
</TS>
