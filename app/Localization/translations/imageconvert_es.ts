<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imageConvert.pickTitle</source>
        <translation>Elige una imagen</translation>
    </message>
    <message>
        <source>imageConvert.dropSubtitle</source>
        <translation>PNG, JPEG, WebP o SVG</translation>
    </message>
    <message>
        <source>Seleccionar archivo</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>Opciones</translation>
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
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>imageConvert.unsupported</source>
        <translation>Este archivo no es una imagen PNG, JPEG, WebP ni SVG que se pueda convertir.</translation>
    </message>
    <message>
        <source>imageConvert.detected</source>
        <translation>Detectado: %1 · %2</translation>
    </message>
    <message>
        <source>imageConvert.sameFormatNote</source>
        <translation>La imagen ya está en este formato: se volverá a codificar.</translation>
    </message>
    <message>
        <source>imageConvert.target</source>
        <translation>Convertir a</translation>
    </message>
    <message>
        <source>imageConvert.qualityLabel</source>
        <translation>Calidad: %1</translation>
    </message>
    <message>
        <source>imageConvert.losslessNote</source>
        <translation>Sin pérdida: se conservan todos los píxeles.</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleLabel</source>
        <translation>Escala: %1×</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleHint</source>
        <translation>El dibujo se rasteriza a su tamaño multiplicado por la escala.</translation>
    </message>
    <message>
        <source>imageConvert.jpegAlphaWarning</source>
        <translation>JPEG no admite transparencia: las zonas transparentes quedarán en blanco.</translation>
    </message>
    <message>
        <source>imageConvert.cta</source>
        <translation>Convertir imagen</translation>
    </message>
    <message>
        <source>imageConvert.converting</source>
        <translation>Convirtiendo…</translation>
    </message>
    <message>
        <source>imageConvert.success</source>
        <translation>Guardado %1 (%2).</translation>
    </message>
    <message>
        <source>imageConvert.notAboutThisPdf</source>
        <translation>La conversión de imágenes no usa este PDF: se abre en una ventana propia.</translation>
    </message>
    <message>
        <source>imageConvert.openWindow</source>
        <translation>Abrir la ventana</translation>
    </message>
    <message>
        <source>imageConvert.wouldReplaceSource</source>
        <translation>No se guardó: el resultado sustituiría a la imagen original. Elige otro nombre.</translation>
    </message>
</context>
</TS>
