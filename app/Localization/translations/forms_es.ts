<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>compress.images.toggle</source>
        <translation>Reducir también la resolución de las fotos</translation>
    </message>
    <message>
        <source>compress.images.resolution</source>
        <translation>Resolución: %1 ppp</translation>
    </message>
    <message>
        <source>compress.images.hint</source>
        <translation>Las fotos con más resolución se vuelven a comprimir en JPEG. El texto y los gráficos vectoriales no cambian.</translation>
    </message>
    <message>
        <source>Comprimir PDF</source>
        <translation>Comprimir PDF</translation>
    </message>
    <message>
        <source>common.applying</source>
        <translation>Aplicando…</translation>
    </message>
</context>
</TS>
