<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>sign.notQualified</source>
        <translation>Isto coloca uma imagem da sua assinatura na página. Não é uma assinatura digital com certificado e não tem validade legal como assinatura qualificada.</translation>
    </message>
    <message>
        <source>sign.pickImage</source>
        <translation>Escolher imagem da assinatura…</translation>
    </message>
    <message>
        <source>sign.changeImage</source>
        <translation>Alterar imagem…</translation>
    </message>
    <message>
        <source>sign.pngHint</source>
        <translation>Uma imagem PNG com fundo transparente fica melhor.</translation>
    </message>
    <message>
        <source>sign.pageStepper</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>sign.previewLabel</source>
        <translation>Posição da assinatura</translation>
    </message>
    <message>
        <source>sign.previewHint</source>
        <translation>Arraste o retângulo ou mova-o com as setas; com Shift, de 10 em 10 pontos.</translation>
    </message>
    <message>
        <source>sign.dragHint</source>
        <translation>Arraste o retângulo até onde a assinatura deve ficar.</translation>
    </message>
    <message>
        <source>sign.widthLabel</source>
        <translation>Largura: %1 pt</translation>
    </message>
    <message>
        <source>sign.rotationWarning</source>
        <translation>Esta página está rodada %1°: a assinatura é colocada tal como a página aparece aqui e fica direita.</translation>
    </message>
    <message>
        <source>sign.cta</source>
        <translation>Colocar assinatura</translation>
    </message>
    <message>
        <source>sign.signing</source>
        <translation>A colocar a assinatura…</translation>
    </message>
</context>
</TS>
