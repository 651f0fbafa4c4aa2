<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>position.topLeft</source>
        <translation>Em cima à esquerda</translation>
    </message>
    <message>
        <source>position.topCenter</source>
        <translation>Em cima ao centro</translation>
    </message>
    <message>
        <source>position.topRight</source>
        <translation>Em cima à direita</translation>
    </message>
    <message>
        <source>position.bottomLeft</source>
        <translation>Em baixo à esquerda</translation>
    </message>
    <message>
        <source>position.bottomCenter</source>
        <translation>Em baixo ao centro</translation>
    </message>
    <message>
        <source>position.bottomRight</source>
        <translation>Em baixo à direita</translation>
    </message>
    <message>
        <source>position.center</source>
        <translation>Centro da página</translation>
    </message>
    <message>
        <source>align.left</source>
        <translation>À esquerda</translation>
    </message>
    <message>
        <source>align.center</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>align.right</source>
        <translation>À direita</translation>
    </message>
    <message>
        <source>common.fontSizeStepper</source>
        <translation>Tamanho da letra: %1 pt</translation>
    </message>
    <message>
        <source>watermark.defaultText</source>
        <translation>CONFIDENCIAL</translation>
    </message>
    <message>
        <source>watermark.angleStepper</source>
        <translation>Ângulo: %1°</translation>
    </message>
    <message>
        <source>Plantilla</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Posición</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Numerar páginas</source>
        <translation>Numerar páginas</translation>
    </message>
    <message>
        <source>Numerando…</source>
        <translation>A numerar…</translation>
    </message>
    <message>
        <source>Cabecera</source>
        <translation>Cabeçalho</translation>
    </message>
    <message>
        <source>(vacío = sin cabecera)</source>
        <translation>(vazio = sem cabeçalho)</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Rodapé</translation>
    </message>
    <message>
        <source>(vacío = sin pie)</source>
        <translation>(vazio = sem rodapé)</translation>
    </message>
    <message>
        <source>Alineación</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Rotación personalizada</source>
        <translation>Ângulo personalizado</translation>
    </message>
    <message>
        <source>Aplicar marca de agua</source>
        <translation>Aplicar marca de água</translation>
    </message>
    <message>
        <source>Contraseña de usuario (obligatoria)</source>
        <translation>Palavra-passe de utilizador (obrigatória)</translation>
    </message>
    <message>
        <source>protect.repeatUserPassword</source>
        <translation>Repita a palavra-passe de utilizador</translation>
    </message>
    <message>
        <source>protect.passwordsDiffer</source>
        <translation>As duas palavras-passe não coincidem.</translation>
    </message>
    <message>
        <source>Contraseña de propietario (opcional)</source>
        <translation>Palavra-passe do proprietário (opcional)</translation>
    </message>
    <message>
        <source>igual que la de usuario</source>
        <translation>igual à de utilizador</translation>
    </message>
    <message>
        <source>Proteger PDF</source>
        <translation>Proteger PDF</translation>
    </message>
    <message>
        <source>Cifrando…</source>
        <translation>A encriptar…</translation>
    </message>
    <message>
        <source>unlock.currentPassword</source>
        <translation>Palavra-passe atual do documento</translation>
    </message>
    <message>
        <source>Desbloquear PDF</source>
        <translation>Desbloquear PDF</translation>
    </message>
    <message>
        <source>Descifrando…</source>
        <translation>A desencriptar…</translation>
    </message>
    <message>
        <source>unlock.notProtected</source>
        <translation>Este PDF não está protegido com palavra-passe.</translation>
    </message>
</context>
</TS>
