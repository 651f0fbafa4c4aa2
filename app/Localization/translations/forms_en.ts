<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>compress.images.toggle</source>
        <translation>Also reduce the resolution of photos</translation>
    </message>
    <message>
        <source>compress.images.resolution</source>
        <translation>Resolution: %1 dpi</translation>
    </message>
    <message>
        <source>compress.images.hint</source>
        <translation>Photos with a higher resolution are recompressed as JPEG. Text and vector graphics stay as they are.</translation>
    </message>
    <message>
        <source>Comprimir PDF</source>
        <translation>Compress PDF</translation>
    </message>
    <message>
        <source>common.applying</source>
        <translation>Applying…</translation>
    </message>
</context>
</TS>
