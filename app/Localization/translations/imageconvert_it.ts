<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imageConvert.pickTitle</source>
        <translation>Scegli un’immagine</translation>
    </message>
    <message>
        <source>imageConvert.dropSubtitle</source>
        <translation>PNG, JPEG, WebP o SVG</translation>
    </message>
    <message>
        <source>Seleccionar archivo</source>
        <translation>Scegli file</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>Opzioni</translation>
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
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>imageConvert.unsupported</source>
        <translation>Questo file non è un’immagine PNG, JPEG, WebP o SVG convertibile.</translation>
    </message>
    <message>
        <source>imageConvert.detected</source>
        <translation>Rilevato: %1 · %2</translation>
    </message>
    <message>
        <source>imageConvert.sameFormatNote</source>
        <translation>L’immagine è già in questo formato: verrà codificata di nuovo.</translation>
    </message>
    <message>
        <source>imageConvert.target</source>
        <translation>Converti in</translation>
    </message>
    <message>
        <source>imageConvert.qualityLabel</source>
        <translation>Qualità: %1</translation>
    </message>
    <message>
        <source>imageConvert.losslessNote</source>
        <translation>Senza perdita: tutti i pixel vengono conservati.</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleLabel</source>
        <translation>Scala: %1×</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleHint</source>
        <translation>Il disegno viene rasterizzato alla sua dimensione moltiplicata per la scala.</translation>
    </message>
    <message>
        <source>imageConvert.jpegAlphaWarning</source>
        <translation>Il JPEG non supporta la trasparenza: le zone trasparenti diventeranno bianche.</translation>
    </message>
    <message>
        <source>imageConvert.cta</source>
        <translation>Converti immagine</translation>
    </message>
    <message>
        <source>imageConvert.converting</source>
        <translation>Conversione in corso…</translation>
    </message>
    <message>
        <source>imageConvert.success</source>
        <translation>%1 salvato (%2).</translation>
    </message>
    <message>
        <source>imageConvert.notAboutThisPdf</source>
        <translation>La conversione di immagini non usa questo PDF: si apre in una finestra propria.</translation>
    </message>
    <message>
        <source>imageConvert.openWindow</source>
        <translation>Apri la finestra</translation>
    </message>
    <message>
        <source>imageConvert.wouldReplaceSource</source>
        <translation>Non salvato: il risultato sostituirebbe l’immagine originale. Scegli un altro nome.</translation>
    </message>
</context>
</TS>
