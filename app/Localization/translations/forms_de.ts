<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>compress.images.toggle</source>
        <translation>Auch die Auflösung von Fotos verringern</translation>
    </message>
    <message>
        <source>compress.images.resolution</source>
        <translation>Auflösung: %1 dpi</translation>
    </message>
    <message>
        <source>compress.images.hint</source>
        <translation>Fotos mit höherer Auflösung werden als JPEG neu komprimiert. Text und Vektorgrafiken bleiben unverändert.</translation>
    </message>
    <message>
        <source>Comprimir PDF</source>
        <translation>PDF komprimieren</translation>
    </message>
    <message>
        <source>common.applying</source>
        <translation>Wird angewendet …</translation>
    </message>
    <message>
        <source>nUp.layout</source>
        <translation>Seiten pro Blatt</translation>
    </message>
    <message>
        <source>nUp.orientation</source>
        <translation>Ausrichtung des Blatts</translation>
    </message>
    <message>
        <source>nUp.portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>nUp.landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>nUp.marginStepper</source>
        <translation>Rand: %1 pt</translation>
    </message>
    <message>
        <source>nUp.gutterStepper</source>
        <translation>Abstand: %1 pt</translation>
    </message>
    <message>
        <source>nUp.border</source>
        <translation>Rahmen um jede Seite</translation>
    </message>
    <message>
        <source>common.rebuildWarning</source>
        <translation>Das Dokument wird neu aufgebaut: Anmerkungen, Links, Formularfelder und Lesezeichen der ursprünglichen Seiten bleiben nicht erhalten.</translation>
    </message>
    <message>
        <source>nUp.cta</source>
        <translation>Seiten anordnen</translation>
    </message>
    <message>
        <source>nUp.processing</source>
        <translation>Wird angeordnet …</translation>
    </message>
    <message>
        <source>stepper.decrease</source>
        <translation>Weniger</translation>
    </message>
    <message>
        <source>stepper.increase</source>
        <translation>Mehr</translation>
    </message>
    <message numerus="yes">
        <source>nUp.layoutOption</source>
        <translation>
            <numerusform>%1 pro Blatt</numerusform>
            <numerusform>%1 pro Blatt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview</source>
        <translation>
            <numerusform>%1 Seite → %2</numerusform>
            <numerusform>%1 Seiten → %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview/%2</source>
        <translation>
            <numerusform>%2 Blatt</numerusform>
            <numerusform>%2 Blätter</numerusform>
        </translation>
    </message>
    <message>
        <source>Ángulo</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Rotar PDF</source>
        <translation>PDF drehen</translation>
    </message>
    <message>
        <source>Rotando…</source>
        <translation>Wird gedreht …</translation>
    </message>
    <message>
        <source>Rectángulo en puntos PDF (72pt = 1 pulgada).</source>
        <translation>Rechteck in PDF-Punkten (72 pt = 1 Zoll).</translation>
    </message>
    <message>
        <source>También ajustar /MediaBox</source>
        <translation>Auch die /MediaBox anpassen</translation>
    </message>
    <message>
        <source>Recortar PDF</source>
        <translation>PDF zuschneiden</translation>
    </message>
    <message>
        <source>Recortando…</source>
        <translation>Wird zugeschnitten …</translation>
    </message>
    <message>
        <source>common.percent</source>
        <translation>%1 %%</translation>
    </message>
    <message>
        <source>files.unreadable</source>
        <translation>Nicht lesbar: %1</translation>
    </message>
    <message>
        <source>watermark.opacityLabel</source>
        <translation>Deckkraft: %1</translation>
    </message>
    <message>
        <source>overlay.opacityLabel</source>
        <translation>Deckkraft: %1</translation>
    </message>
</context>
</TS>
