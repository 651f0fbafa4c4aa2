<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>compress.images.toggle</source>
        <translation>Ook de resolutie van foto’s verlagen</translation>
    </message>
    <message>
        <source>compress.images.resolution</source>
        <translation>Resolutie: %1 dpi</translation>
    </message>
    <message>
        <source>compress.images.hint</source>
        <translation>Foto’s met een hogere resolutie worden opnieuw als JPEG gecomprimeerd. Tekst en vectorafbeeldingen blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>Comprimir PDF</source>
        <translation>PDF comprimeren</translation>
    </message>
    <message>
        <source>common.applying</source>
        <translation>Bezig met toepassen…</translation>
    </message>
    <message>
        <source>nUp.layout</source>
        <translation>Pagina’s per vel</translation>
    </message>
    <message>
        <source>nUp.orientation</source>
        <translation>Stand van het vel</translation>
    </message>
    <message>
        <source>nUp.portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <source>nUp.landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <source>nUp.marginStepper</source>
        <translation>Marge: %1 pt</translation>
    </message>
    <message>
        <source>nUp.gutterStepper</source>
        <translation>Tussenruimte: %1 pt</translation>
    </message>
    <message>
        <source>nUp.border</source>
        <translation>Rand om elke pagina</translation>
    </message>
    <message>
        <source>common.rebuildWarning</source>
        <translation>Het document wordt opnieuw opgebouwd: aantekeningen, koppelingen, formuliervelden en bladwijzers van de oorspronkelijke pagina’s blijven niet behouden.</translation>
    </message>
    <message>
        <source>nUp.cta</source>
        <translation>Pagina’s plaatsen</translation>
    </message>
    <message>
        <source>nUp.processing</source>
        <translation>Bezig met plaatsen…</translation>
    </message>
    <message>
        <source>stepper.decrease</source>
        <translation>Minder</translation>
    </message>
    <message>
        <source>stepper.increase</source>
        <translation>Meer</translation>
    </message>
    <message numerus="yes">
        <source>nUp.layoutOption</source>
        <translation>
            <numerusform>%1 per vel</numerusform>
            <numerusform>%1 per vel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview</source>
        <translation>
            <numerusform>%1 pagina → %2</numerusform>
            <numerusform>%1 pagina’s → %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview/%2</source>
        <translation>
            <numerusform>%2 vel</numerusform>
            <numerusform>%2 vellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Ángulo</source>
        <translation>Hoek</translation>
    </message>
    <message>
        <source>Rotar PDF</source>
        <translation>PDF draaien</translation>
    </message>
    <message>
        <source>Rotando…</source>
        <translation>Bezig met draaien…</translation>
    </message>
    <message>
        <source>Rectángulo en puntos PDF (72pt = 1 pulgada).</source>
        <translation>Rechthoek in PDF-punten (72 pt = 1 inch).</translation>
    </message>
    <message>
        <source>También ajustar /MediaBox</source>
        <translation>Ook de /MediaBox instellen</translation>
    </message>
    <message>
        <source>Recortar PDF</source>
        <translation>PDF bijsnijden</translation>
    </message>
    <message>
        <source>Recortando…</source>
        <translation>Bezig met bijsnijden…</translation>
    </message>
    <message>
        <source>common.percent</source>
        <translation>%1%%</translation>
    </message>
    <message>
        <source>files.unreadable</source>
        <translation>Kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>watermark.opacityLabel</source>
        <translation>Dekking: %1</translation>
    </message>
    <message>
        <source>overlay.opacityLabel</source>
        <translation>Dekking: %1</translation>
    </message>
</context>
</TS>
