<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>compress.images.toggle</source>
        <translation>Zmniejsz też rozdzielczość zdjęć</translation>
    </message>
    <message>
        <source>compress.images.resolution</source>
        <translation>Rozdzielczość: %1 dpi</translation>
    </message>
    <message>
        <source>compress.images.hint</source>
        <translation>Zdjęcia o wyższej rozdzielczości są ponownie kompresowane jako JPEG. Tekst i grafika wektorowa pozostają bez zmian.</translation>
    </message>
    <message>
        <source>Comprimir PDF</source>
        <translation>Kompresuj PDF</translation>
    </message>
    <message>
        <source>common.applying</source>
        <translation>Stosowanie…</translation>
    </message>
</context>
</TS>
