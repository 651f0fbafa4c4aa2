<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>compress.images.toggle</source>
        <translation>Reduzir também a resolução das fotos</translation>
    </message>
    <message>
        <source>compress.images.resolution</source>
        <translation>Resolução: %1 ppp</translation>
    </message>
    <message>
        <source>compress.images.hint</source>
        <translation>As fotos com resolução maior são recomprimidas em JPEG. O texto e os gráficos vetoriais não mudam.</translation>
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
