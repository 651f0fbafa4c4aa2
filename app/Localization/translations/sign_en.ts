<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>sign.notQualified</source>
        <translation>This places a picture of your signature on the page. It is not a certificate-based digital signature and has no legal weight as a qualified signature.</translation>
    </message>
    <message>
        <source>sign.pickImage</source>
        <translation>Choose signature image…</translation>
    </message>
    <message>
        <source>sign.changeImage</source>
        <translation>Change image…</translation>
    </message>
    <message>
        <source>sign.pngHint</source>
        <translation>A PNG with a transparent background looks best.</translation>
    </message>
    <message>
        <source>sign.pageStepper</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>sign.previewLabel</source>
        <translation>Signature placement</translation>
    </message>
    <message>
        <source>sign.previewHint</source>
        <translation>Drag the rectangle or move it with the arrow keys; hold Shift to move 10 points at a time.</translation>
    </message>
    <message>
        <source>sign.dragHint</source>
        <translation>Drag the rectangle to where the signature should go.</translation>
    </message>
    <message>
        <source>sign.widthLabel</source>
        <translation>Width: %1 pt</translation>
    </message>
    <message>
        <source>sign.rotationWarning</source>
        <translation>This page is rotated %1°: the signature is placed as the page is shown here and stays upright.</translation>
    </message>
    <message>
        <source>sign.cta</source>
        <translation>Place signature</translation>
    </message>
    <message>
        <source>sign.signing</source>
        <translation>Placing signature…</translation>
    </message>
</context>
</TS>
