<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imageConvert.pickTitle</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>imageConvert.dropSubtitle</source>
        <translation>PNG, JPEG, WebP oder SVG</translation>
    </message>
    <message>
        <source>Seleccionar archivo</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>Optionen</translation>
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
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>imageConvert.unsupported</source>
        <translation>Diese Datei ist kein konvertierbares PNG-, JPEG-, WebP- oder SVG-Bild.</translation>
    </message>
    <message>
        <source>imageConvert.detected</source>
        <translation>Erkannt: %1 · %2</translation>
    </message>
    <message>
        <source>imageConvert.sameFormatNote</source>
        <translation>Das Bild hat bereits dieses Format: Es wird neu kodiert.</translation>
    </message>
    <message>
        <source>imageConvert.target</source>
        <translation>Umwandeln in</translation>
    </message>
    <message>
        <source>imageConvert.qualityLabel</source>
        <translation>Qualität: %1</translation>
    </message>
    <message>
        <source>imageConvert.losslessNote</source>
        <translation>Verlustfrei: Alle Pixel bleiben erhalten.</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleLabel</source>
        <translation>Maßstab: %1×</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleHint</source>
        <translation>Die Zeichnung wird in ihrer Größe, multipliziert mit dem Maßstab, gerastert.</translation>
    </message>
    <message>
        <source>imageConvert.jpegAlphaWarning</source>
        <translation>JPEG kennt keine Transparenz: Transparente Bereiche werden weiß.</translation>
    </message>
    <message>
        <source>imageConvert.cta</source>
        <translation>Bild umwandeln</translation>
    </message>
    <message>
        <source>imageConvert.converting</source>
        <translation>Wird umgewandelt …</translation>
    </message>
    <message>
        <source>imageConvert.success</source>
        <translation>%1 gespeichert (%2).</translation>
    </message>
    <message>
        <source>imageConvert.notAboutThisPdf</source>
        <translation>Die Bildumwandlung verwendet dieses PDF nicht: Sie öffnet sich in einem eigenen Fenster.</translation>
    </message>
    <message>
        <source>imageConvert.openWindow</source>
        <translation>Fenster öffnen</translation>
    </message>
    <message>
        <source>imageConvert.wouldReplaceSource</source>
        <translation>Nicht gespeichert: Das Ergebnis würde das Originalbild ersetzen. Wählen Sie einen anderen Namen.</translation>
    </message>
</context>
</TS>
