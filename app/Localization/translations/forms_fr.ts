<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>compress.images.toggle</source>
        <translation>Réduire aussi la résolution des photos</translation>
    </message>
    <message>
        <source>compress.images.resolution</source>
        <translation>Résolution : %1 ppp</translation>
    </message>
    <message>
        <source>compress.images.hint</source>
        <translation>Les photos de plus haute résolution sont recompressées en JPEG. Le texte et les graphismes vectoriels ne changent pas.</translation>
    </message>
    <message>
        <source>Comprimir PDF</source>
        <translation>Compresser le PDF</translation>
    </message>
    <message>
        <source>common.applying</source>
        <translation>Application en cours…</translation>
    </message>
    <message>
        <source>nUp.layout</source>
        <translation>Pages par feuille</translation>
    </message>
    <message>
        <source>nUp.orientation</source>
        <translation>Orientation de la feuille</translation>
    </message>
    <message>
        <source>nUp.portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>nUp.landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>nUp.marginStepper</source>
        <translation>Marge : %1 pt</translation>
    </message>
    <message>
        <source>nUp.gutterStepper</source>
        <translation>Espacement : %1 pt</translation>
    </message>
    <message>
        <source>nUp.border</source>
        <translation>Bordure autour de chaque page</translation>
    </message>
    <message>
        <source>common.rebuildWarning</source>
        <translation>Le document est reconstruit : les annotations, les liens, les champs de formulaire et les signets des pages d’origine ne sont pas conservés.</translation>
    </message>
    <message>
        <source>nUp.cta</source>
        <translation>Placer les pages</translation>
    </message>
    <message>
        <source>nUp.processing</source>
        <translation>Placement en cours…</translation>
    </message>
    <message>
        <source>stepper.decrease</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>stepper.increase</source>
        <translation>Plus</translation>
    </message>
    <message numerus="yes">
        <source>nUp.layoutOption</source>
        <translation>
            <numerusform>%1 par feuille</numerusform>
            <numerusform>%1 par feuille</numerusform>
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
            <numerusform>%2 feuille</numerusform>
            <numerusform>%2 feuilles</numerusform>
        </translation>
    </message>
    <message>
        <source>Ángulo</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Rotar PDF</source>
        <translation>Faire pivoter le PDF</translation>
    </message>
    <message>
        <source>Rotando…</source>
        <translation>Rotation en cours…</translation>
    </message>
    <message>
        <source>Rectángulo en puntos PDF (72pt = 1 pulgada).</source>
        <translation>Rectangle en points PDF (72 pt = 1 pouce).</translation>
    </message>
    <message>
        <source>También ajustar /MediaBox</source>
        <translation>Ajuster aussi la /MediaBox</translation>
    </message>
    <message>
        <source>Recortar PDF</source>
        <translation>Rogner le PDF</translation>
    </message>
    <message>
        <source>Recortando…</source>
        <translation>Rognage en cours…</translation>
    </message>
    <message>
        <source>common.percent</source>
        <translation>%1 %%</translation>
    </message>
    <message>
        <source>files.unreadable</source>
        <translation>Lecture impossible : %1</translation>
    </message>
    <message>
        <source>watermark.opacityLabel</source>
        <translation>Opacité : %1</translation>
    </message>
    <message>
        <source>overlay.opacityLabel</source>
        <translation>Opacité : %1</translation>
    </message>
</context>
</TS>
