<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>compress.images.toggle</source>
        <translation>Réduire aussi la résolution des photos</translation>
    </message>
    <message>
        <source>compress.images.resolution</source>
        <translation>Résolution : %1 ppp</translation>
    </message>
    <message>
        <source>compress.images.hint</source>
        <translation>Les photos de plus haute résolution sont recompressées en JPEG. Le texte et les graphismes vectoriels ne changent pas.</translation>
    </message>
    <message>
        <source>Comprimir PDF</source>
        <translation>Compresser le PDF</translation>
    </message>
    <message>
        <source>common.applying</source>
        <translation>Application…</translation>
    </message>
</context>
</TS>
