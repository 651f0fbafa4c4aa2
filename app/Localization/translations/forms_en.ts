<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>compress.images.toggle</source>
        <translation>Also reduce the resolution of photos</translation>
    </message>
    <message>
        <source>compress.images.resolution</source>
        <translation>Resolution: %1 dpi</translation>
    </message>
    <message>
        <source>compress.images.hint</source>
        <translation>Photos with a higher resolution are recompressed as JPEG. Text and vector graphics stay as they are.</translation>
    </message>
    <message>
        <source>Comprimir PDF</source>
        <translation>Compress PDF</translation>
    </message>
    <message>
        <source>common.applying</source>
        <translation>Applying…</translation>
    </message>
    <message>
        <source>nUp.layout</source>
        <translation>Pages per sheet</translation>
    </message>
    <message>
        <source>nUp.orientation</source>
        <translation>Sheet orientation</translation>
    </message>
    <message>
        <source>nUp.portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>nUp.landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>nUp.marginStepper</source>
        <translation>Margin: %1 pt</translation>
    </message>
    <message>
        <source>nUp.gutterStepper</source>
        <translation>Gap: %1 pt</translation>
    </message>
    <message>
        <source>nUp.border</source>
        <translation>Border around each page</translation>
    </message>
    <message>
        <source>common.rebuildWarning</source>
        <translation>The document is rebuilt: annotations, links, form fields and bookmarks of the original pages are not kept.</translation>
    </message>
    <message>
        <source>nUp.cta</source>
        <translation>Place pages</translation>
    </message>
    <message>
        <source>nUp.processing</source>
        <translation>Placing…</translation>
    </message>
    <message>
        <source>stepper.decrease</source>
        <translation>Less</translation>
    </message>
    <message>
        <source>stepper.increase</source>
        <translation>More</translation>
    </message>
    <message numerus="yes">
        <source>nUp.layoutOption</source>
        <translation>
            <numerusform>%1 per sheet</numerusform>
            <numerusform>%1 per sheet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview</source>
        <translation>
            <numerusform>%1 page → %2</numerusform>
            <numerusform>%1 pages → %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview/%2</source>
        <translation>
            <numerusform>%2 sheet</numerusform>
            <numerusform>%2 sheets</numerusform>
        </translation>
    </message>
    <message>
        <source>Ángulo</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Rotar PDF</source>
        <translation>Rotate PDF</translation>
    </message>
    <message>
        <source>Rotando…</source>
        <translation>Rotating…</translation>
    </message>
    <message>
        <source>Rectángulo en puntos PDF (72pt = 1 pulgada).</source>
        <translation>Rectangle in PDF points (72 pt = 1 inch).</translation>
    </message>
    <message>
        <source>También ajustar /MediaBox</source>
        <translation>Also set the /MediaBox</translation>
    </message>
    <message>
        <source>Recortar PDF</source>
        <translation>Crop PDF</translation>
    </message>
    <message>
        <source>Recortando…</source>
        <translation>Cropping…</translation>
    </message>
    <message>
        <source>common.percent</source>
        <translation>%1%%</translation>
    </message>
    <message>
        <source>files.unreadable</source>
        <translation>Could not read: %1</translation>
    </message>
    <message>
        <source>watermark.opacityLabel</source>
        <translation>Opacity: %1</translation>
    </message>
    <message>
        <source>overlay.opacityLabel</source>
        <translation>Opacity: %1</translation>
    </message>
</context>
</TS>
