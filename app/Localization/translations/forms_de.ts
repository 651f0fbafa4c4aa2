<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>compress.images.toggle</source>
        <translation>Auch die Auflösung von Fotos verringern</translation>
    </message>
    <message>
        <source>compress.images.resolution</source>
        <translation>Auflösung: %1 dpi</translation>
    </message>
    <message>
        <source>compress.images.hint</source>
        <translation>Fotos mit höherer Auflösung werden als JPEG neu komprimiert. Text und Vektorgrafiken bleiben unverändert.</translation>
    </message>
    <message>
        <source>Comprimir PDF</source>
        <translation>PDF komprimieren</translation>
    </message>
    <message>
        <source>common.applying</source>
        <translation>Wird angewendet …</translation>
    </message>
</context>
</TS>
