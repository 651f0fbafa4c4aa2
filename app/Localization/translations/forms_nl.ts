<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>compress.images.toggle</source>
        <translation>Ook de resolutie van foto's verlagen</translation>
    </message>
    <message>
        <source>compress.images.resolution</source>
        <translation>Resolutie: %1 dpi</translation>
    </message>
    <message>
        <source>compress.images.hint</source>
        <translation>Foto's met een hogere resolutie worden opnieuw als JPEG gecomprimeerd. Tekst en vectorafbeeldingen blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>Comprimir PDF</source>
        <translation>PDF comprimeren</translation>
    </message>
    <message>
        <source>common.applying</source>
        <translation>Bezig met toepassen…</translation>
    </message>
</context>
</TS>
