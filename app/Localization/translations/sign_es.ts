<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>sign.notQualified</source>
        <translation>Es una imagen de tu firma sobre la página, no una firma digital con certificado: no tiene validez legal como firma cualificada.</translation>
    </message>
    <message>
        <source>sign.pickImage</source>
        <translation>Elegir imagen de la firma…</translation>
    </message>
    <message>
        <source>sign.changeImage</source>
        <translation>Cambiar imagen…</translation>
    </message>
    <message>
        <source>sign.pngHint</source>
        <translation>Una imagen PNG con fondo transparente queda mejor.</translation>
    </message>
    <message>
        <source>sign.pageStepper</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>sign.previewLabel</source>
        <translation>Colocación de la firma</translation>
    </message>
    <message>
        <source>sign.previewHint</source>
        <translation>Arrastra el rectángulo o muévelo con las flechas; con Mayús, de 10 en 10 puntos.</translation>
    </message>
    <message>
        <source>sign.dragHint</source>
        <translation>Arrastra el rectángulo hasta donde debe ir la firma.</translation>
    </message>
    <message>
        <source>sign.widthLabel</source>
        <translation>Ancho: %1 pt</translation>
    </message>
    <message>
        <source>sign.rotationWarning</source>
        <translation>Esta página está girada %1°: la firma se coloca tal como se ve la página aquí y queda derecha.</translation>
    </message>
    <message>
        <source>sign.cta</source>
        <translation>Colocar firma</translation>
    </message>
    <message>
        <source>sign.signing</source>
        <translation>Colocando firma…</translation>
    </message>
</context>
</TS>
