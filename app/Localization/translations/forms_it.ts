<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>compress.images.toggle</source>
        <translation>Riduci anche la risoluzione delle foto</translation>
    </message>
    <message>
        <source>compress.images.resolution</source>
        <translation>Risoluzione: %1 dpi</translation>
    </message>
    <message>
        <source>compress.images.hint</source>
        <translation>Le foto con risoluzione maggiore vengono ricompresse in JPEG. Testo e grafica vettoriale restano invariati.</translation>
    </message>
    <message>
        <source>Comprimir PDF</source>
        <translation>Comprimi PDF</translation>
    </message>
    <message>
        <source>common.applying</source>
        <translation>Applicazione…</translation>
    </message>
</context>
</TS>
