<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imageConvert.pickTitle</source>
        <translation>Kies een afbeelding</translation>
    </message>
    <message>
        <source>imageConvert.dropSubtitle</source>
        <translation>PNG, JPEG, WebP of SVG</translation>
    </message>
    <message>
        <source>Seleccionar archivo</source>
        <translation>Bestand kiezen</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>Opties</translation>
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
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>imageConvert.unsupported</source>
        <translation>Dit bestand is geen PNG-, JPEG-, WebP- of SVG-afbeelding die kan worden omgezet.</translation>
    </message>
    <message>
        <source>imageConvert.detected</source>
        <translation>Herkend: %1 · %2</translation>
    </message>
    <message>
        <source>imageConvert.sameFormatNote</source>
        <translation>De afbeelding heeft al deze indeling: ze wordt opnieuw gecodeerd.</translation>
    </message>
    <message>
        <source>imageConvert.target</source>
        <translation>Omzetten naar</translation>
    </message>
    <message>
        <source>imageConvert.qualityLabel</source>
        <translation>Kwaliteit: %1</translation>
    </message>
    <message>
        <source>imageConvert.losslessNote</source>
        <translation>Verliesvrij: alle pixels blijven behouden.</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleLabel</source>
        <translation>Schaal: %1×</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleHint</source>
        <translation>De tekening wordt gerasterd op haar formaat maal de schaal.</translation>
    </message>
    <message>
        <source>imageConvert.jpegAlphaWarning</source>
        <translation>JPEG kent geen transparantie: transparante delen worden wit.</translation>
    </message>
    <message>
        <source>imageConvert.cta</source>
        <translation>Afbeelding omzetten</translation>
    </message>
    <message>
        <source>imageConvert.converting</source>
        <translation>Bezig met omzetten…</translation>
    </message>
    <message>
        <source>imageConvert.success</source>
        <translation>%1 opgeslagen (%2).</translation>
    </message>
    <message>
        <source>imageConvert.notAboutThisPdf</source>
        <translation>Het omzetten van afbeeldingen gebruikt deze PDF niet: het opent in een eigen venster.</translation>
    </message>
    <message>
        <source>imageConvert.openWindow</source>
        <translation>Venster openen</translation>
    </message>
    <message>
        <source>imageConvert.wouldReplaceSource</source>
        <translation>Niet opgeslagen: het resultaat zou de oorspronkelijke afbeelding vervangen. Kies een andere naam.</translation>
    </message>
</context>
</TS>
