<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>position.topLeft</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>position.topCenter</source>
        <translation>Arriba en el centro</translation>
    </message>
    <message>
        <source>position.topRight</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>position.bottomLeft</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>position.bottomCenter</source>
        <translation>Abajo en el centro</translation>
    </message>
    <message>
        <source>position.bottomRight</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>position.center</source>
        <translation>Centro de la página</translation>
    </message>
    <message>
        <source>align.left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>align.center</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>align.right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>common.fontSizeStepper</source>
        <translation>Tamaño de letra: %1 pt</translation>
    </message>
    <message>
        <source>watermark.defaultText</source>
        <translation>CONFIDENCIAL</translation>
    </message>
    <message>
        <source>watermark.angleStepper</source>
        <translation>Ángulo: %1°</translation>
    </message>
    <message>
        <source>Plantilla</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Posición</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Numerar páginas</source>
        <translation>Numerar páginas</translation>
    </message>
    <message>
        <source>Numerando…</source>
        <translation>Numerando…</translation>
    </message>
    <message>
        <source>Cabecera</source>
        <translation>Cabecera</translation>
    </message>
    <message>
        <source>(vacío = sin cabecera)</source>
        <translation>(vacío = sin cabecera)</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Pie</translation>
    </message>
    <message>
        <source>(vacío = sin pie)</source>
        <translation>(vacío = sin pie)</translation>
    </message>
    <message>
        <source>Alineación</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Rotación personalizada</source>
        <translation>Rotación personalizada</translation>
    </message>
    <message>
        <source>Aplicar marca de agua</source>
        <translation>Aplicar marca de agua</translation>
    </message>
    <message>
        <source>Contraseña de usuario (obligatoria)</source>
        <translation>Contraseña de usuario (obligatoria)</translation>
    </message>
    <message>
        <source>protect.repeatUserPassword</source>
        <translation>Repite la contraseña de usuario</translation>
    </message>
    <message>
        <source>protect.passwordsDiffer</source>
        <translation>Las dos contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>Contraseña de propietario (opcional)</source>
        <translation>Contraseña de propietario (opcional)</translation>
    </message>
    <message>
        <source>igual que la de usuario</source>
        <translation>igual que la de usuario</translation>
    </message>
    <message>
        <source>Proteger PDF</source>
        <translation>Proteger PDF</translation>
    </message>
    <message>
        <source>Cifrando…</source>
        <translation>Cifrando…</translation>
    </message>
    <message>
        <source>unlock.currentPassword</source>
        <translation>Contraseña actual del documento</translation>
    </message>
    <message>
        <source>Desbloquear PDF</source>
        <translation>Desbloquear PDF</translation>
    </message>
    <message>
        <source>Descifrando…</source>
        <translation>Descifrando…</translation>
    </message>
    <message>
        <source>unlock.notProtected</source>
        <translation>Este PDF no está protegido con contraseña.</translation>
    </message>
</context>
</TS>
