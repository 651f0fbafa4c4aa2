<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>position.topLeft</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>position.topCenter</source>
        <translation>Top center</translation>
    </message>
    <message>
        <source>position.topRight</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>position.bottomLeft</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>position.bottomCenter</source>
        <translation>Bottom center</translation>
    </message>
    <message>
        <source>position.bottomRight</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>position.center</source>
        <translation>Center of the page</translation>
    </message>
    <message>
        <source>align.left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>align.center</source>
        <translation>Centered</translation>
    </message>
    <message>
        <source>align.right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>common.fontSizeStepper</source>
        <translation>Font size: %1 pt</translation>
    </message>
    <message>
        <source>watermark.defaultText</source>
        <translation>CONFIDENTIAL</translation>
    </message>
    <message>
        <source>watermark.angleStepper</source>
        <translation>Angle: %1°</translation>
    </message>
    <message>
        <source>Plantilla</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Posición</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Numerar páginas</source>
        <translation>Number pages</translation>
    </message>
    <message>
        <source>Numerando…</source>
        <translation>Numbering…</translation>
    </message>
    <message>
        <source>Cabecera</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>(vacío = sin cabecera)</source>
        <translation>(empty = no header)</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>(vacío = sin pie)</source>
        <translation>(empty = no footer)</translation>
    </message>
    <message>
        <source>Alineación</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Rotación personalizada</source>
        <translation>Custom angle</translation>
    </message>
    <message>
        <source>Aplicar marca de agua</source>
        <translation>Add watermark</translation>
    </message>
    <message>
        <source>Contraseña de usuario (obligatoria)</source>
        <translation>User password (required)</translation>
    </message>
    <message>
        <source>protect.repeatUserPassword</source>
        <translation>Repeat the user password</translation>
    </message>
    <message>
        <source>protect.passwordsDiffer</source>
        <translation>The two passwords do not match.</translation>
    </message>
    <message>
        <source>Contraseña de propietario (opcional)</source>
        <translation>Owner password (optional)</translation>
    </message>
    <message>
        <source>igual que la de usuario</source>
        <translation>same as the user password</translation>
    </message>
    <message>
        <source>Proteger PDF</source>
        <translation>Protect PDF</translation>
    </message>
    <message>
        <source>Cifrando…</source>
        <translation>Encrypting…</translation>
    </message>
    <message>
        <source>unlock.currentPassword</source>
        <translation>Current password of the document</translation>
    </message>
    <message>
        <source>Desbloquear PDF</source>
        <translation>Unlock PDF</translation>
    </message>
    <message>
        <source>Descifrando…</source>
        <translation>Decrypting…</translation>
    </message>
    <message>
        <source>unlock.notProtected</source>
        <translation>This PDF is not password-protected.</translation>
    </message>
</context>
</TS>
