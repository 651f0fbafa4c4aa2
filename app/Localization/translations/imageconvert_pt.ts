<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imageConvert.pickTitle</source>
        <translation>Escolha uma imagem</translation>
    </message>
    <message>
        <source>imageConvert.dropSubtitle</source>
        <translation>PNG, JPEG, WebP ou SVG</translation>
    </message>
    <message>
        <source>Seleccionar archivo</source>
        <translation>Escolher ficheiro</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>imageConvert.formatPng</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>imageConvert.formatJpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>imageConvert.formatWebp</source>
        <translation>WebP</translation>
    </message>
    <message>
        <source>imageConvert.formatSvg</source>
        <translation>SVG</translation>
    </message>
    <message>
        <source>imageConvert.formatUnknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>imageConvert.unsupported</source>
        <translation>Este ficheiro não é uma imagem PNG, JPEG, WebP ou SVG que possa ser convertida.</translation>
    </message>
    <message>
        <source>imageConvert.detected</source>
        <translation>Detetado: %1 · %2</translation>
    </message>
    <message>
        <source>imageConvert.sameFormatNote</source>
        <translation>A imagem já está neste formato: será codificada novamente.</translation>
    </message>
    <message>
        <source>imageConvert.target</source>
        <translation>Converter para</translation>
    </message>
    <message>
        <source>imageConvert.qualityLabel</source>
        <translation>Qualidade: %1</translation>
    </message>
    <message>
        <source>imageConvert.losslessNote</source>
        <translation>Sem perdas: todos os pixels são mantidos.</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleLabel</source>
        <translation>Escala: %1×</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleHint</source>
        <translation>O desenho é rasterizado no seu tamanho multiplicado pela escala.</translation>
    </message>
    <message>
        <source>imageConvert.jpegAlphaWarning</source>
        <translation>JPEG não suporta transparência: as áreas transparentes ficarão brancas.</translation>
    </message>
    <message>
        <source>imageConvert.cta</source>
        <translation>Converter imagem</translation>
    </message>
    <message>
        <source>imageConvert.converting</source>
        <translation>A converter…</translation>
    </message>
    <message>
        <source>imageConvert.success</source>
        <translation>%1 guardado (%2).</translation>
    </message>
    <message>
        <source>imageConvert.notAboutThisPdf</source>
        <translation>A conversão de imagens não usa este PDF: abre-se numa janela própria.</translation>
    </message>
    <message>
        <source>imageConvert.openWindow</source>
        <translation>Abrir janela</translation>
    </message>
    <message>
        <source>imageConvert.wouldReplaceSource</source>
        <translation>Não guardado: o resultado substituiria a imagem original. Escolha outro nome.</translation>
    </message>
</context>
</TS>
