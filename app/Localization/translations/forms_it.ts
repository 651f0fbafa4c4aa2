<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>compress.images.toggle</source>
        <translation>Riduci anche la risoluzione delle foto</translation>
    </message>
    <message>
        <source>compress.images.resolution</source>
        <translation>Risoluzione: %1 dpi</translation>
    </message>
    <message>
        <source>compress.images.hint</source>
        <translation>Le foto con risoluzione maggiore vengono ricompresse in JPEG. Testo e grafica vettoriale restano invariati.</translation>
    </message>
    <message>
        <source>Comprimir PDF</source>
        <translation>Comprimi PDF</translation>
    </message>
    <message>
        <source>common.applying</source>
        <translation>Applicazione in corso…</translation>
    </message>
    <message>
        <source>nUp.layout</source>
        <translation>Pagine per foglio</translation>
    </message>
    <message>
        <source>nUp.orientation</source>
        <translation>Orientamento del foglio</translation>
    </message>
    <message>
        <source>nUp.portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>nUp.landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>nUp.marginStepper</source>
        <translation>Margine: %1 pt</translation>
    </message>
    <message>
        <source>nUp.gutterStepper</source>
        <translation>Spaziatura: %1 pt</translation>
    </message>
    <message>
        <source>nUp.border</source>
        <translation>Bordo attorno a ogni pagina</translation>
    </message>
    <message>
        <source>common.rebuildWarning</source>
        <translation>Il documento viene ricostruito: annotazioni, link, campi modulo e segnalibri delle pagine originali non vengono mantenuti.</translation>
    </message>
    <message>
        <source>nUp.cta</source>
        <translation>Disponi le pagine</translation>
    </message>
    <message>
        <source>nUp.processing</source>
        <translation>Disposizione in corso…</translation>
    </message>
    <message>
        <source>stepper.decrease</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>stepper.increase</source>
        <translation>Più</translation>
    </message>
    <message numerus="yes">
        <source>nUp.layoutOption</source>
        <translation>
            <numerusform>%1 per foglio</numerusform>
            <numerusform>%1 per foglio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview</source>
        <translation>
            <numerusform>%1 pagina → %2</numerusform>
            <numerusform>%1 pagine → %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview/%2</source>
        <translation>
            <numerusform>%2 foglio</numerusform>
            <numerusform>%2 fogli</numerusform>
        </translation>
    </message>
    <message>
        <source>Ángulo</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Rotar PDF</source>
        <translation>Ruota PDF</translation>
    </message>
    <message>
        <source>Rotando…</source>
        <translation>Rotazione in corso…</translation>
    </message>
    <message>
        <source>Rectángulo en puntos PDF (72pt = 1 pulgada).</source>
        <translation>Rettangolo in punti PDF (72 pt = 1 pollice).</translation>
    </message>
    <message>
        <source>También ajustar /MediaBox</source>
        <translation>Imposta anche la /MediaBox</translation>
    </message>
    <message>
        <source>Recortar PDF</source>
        <translation>Ritaglia PDF</translation>
    </message>
    <message>
        <source>Recortando…</source>
        <translation>Ritaglio in corso…</translation>
    </message>
    <message>
        <source>common.percent</source>
        <translation>%1%%</translation>
    </message>
    <message>
        <source>files.unreadable</source>
        <translation>Impossibile leggere: %1</translation>
    </message>
    <message>
        <source>watermark.opacityLabel</source>
        <translation>Opacità: %1</translation>
    </message>
    <message>
        <source>overlay.opacityLabel</source>
        <translation>Opacità: %1</translation>
    </message>
</context>
</TS>
