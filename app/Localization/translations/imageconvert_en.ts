<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imageConvert.pickTitle</source>
        <translation>Choose an image</translation>
    </message>
    <message>
        <source>imageConvert.dropSubtitle</source>
        <translation>PNG, JPEG, WebP or SVG</translation>
    </message>
    <message>
        <source>Seleccionar archivo</source>
        <translation>Choose file</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>Options</translation>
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
        <translation>Unknown</translation>
    </message>
    <message>
        <source>imageConvert.unsupported</source>
        <translation>This file is not a PNG, JPEG, WebP or SVG image that can be converted.</translation>
    </message>
    <message>
        <source>imageConvert.detected</source>
        <translation>Detected: %1 · %2</translation>
    </message>
    <message>
        <source>imageConvert.sameFormatNote</source>
        <translation>The image is already in this format: it will be encoded again.</translation>
    </message>
    <message>
        <source>imageConvert.target</source>
        <translation>Convert to</translation>
    </message>
    <message>
        <source>imageConvert.qualityLabel</source>
        <translation>Quality: %1</translation>
    </message>
    <message>
        <source>imageConvert.losslessNote</source>
        <translation>Lossless: every pixel is kept.</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleLabel</source>
        <translation>Scale: %1×</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleHint</source>
        <translation>The drawing is rasterized at its size multiplied by the scale.</translation>
    </message>
    <message>
        <source>imageConvert.jpegAlphaWarning</source>
        <translation>JPEG has no transparency: transparent areas become white.</translation>
    </message>
    <message>
        <source>imageConvert.cta</source>
        <translation>Convert image</translation>
    </message>
    <message>
        <source>imageConvert.converting</source>
        <translation>Converting…</translation>
    </message>
    <message>
        <source>imageConvert.success</source>
        <translation>Saved %1 (%2).</translation>
    </message>
    <message>
        <source>imageConvert.notAboutThisPdf</source>
        <translation>Image conversion does not use this PDF: it opens in a window of its own.</translation>
    </message>
    <message>
        <source>imageConvert.openWindow</source>
        <translation>Open window</translation>
    </message>
    <message>
        <source>imageConvert.wouldReplaceSource</source>
        <translation>Not saved: the result would replace the original image. Choose another name.</translation>
    </message>
</context>
</TS>
