<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>compress.images.toggle</source>
        <translation>Zmniejsz też rozdzielczość zdjęć</translation>
    </message>
    <message>
        <source>compress.images.resolution</source>
        <translation>Rozdzielczość: %1 dpi</translation>
    </message>
    <message>
        <source>compress.images.hint</source>
        <translation>Zdjęcia o wyższej rozdzielczości są ponownie kompresowane jako JPEG. Tekst i grafika wektorowa pozostają bez zmian.</translation>
    </message>
    <message>
        <source>Comprimir PDF</source>
        <translation>Kompresuj PDF</translation>
    </message>
    <message>
        <source>common.applying</source>
        <translation>Stosowanie…</translation>
    </message>
    <message>
        <source>nUp.layout</source>
        <translation>Stron na arkusz</translation>
    </message>
    <message>
        <source>nUp.orientation</source>
        <translation>Orientacja arkusza</translation>
    </message>
    <message>
        <source>nUp.portrait</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>nUp.landscape</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>nUp.marginStepper</source>
        <translation>Margines: %1 pt</translation>
    </message>
    <message>
        <source>nUp.gutterStepper</source>
        <translation>Odstęp: %1 pt</translation>
    </message>
    <message>
        <source>nUp.border</source>
        <translation>Ramka wokół każdej strony</translation>
    </message>
    <message>
        <source>common.rebuildWarning</source>
        <translation>Dokument zostanie przebudowany: adnotacje, łącza, pola formularzy i zakładki stron oryginalnych nie zostaną zachowane.</translation>
    </message>
    <message>
        <source>nUp.cta</source>
        <translation>Rozmieść strony</translation>
    </message>
    <message>
        <source>nUp.processing</source>
        <translation>Rozmieszczanie…</translation>
    </message>
    <message>
        <source>stepper.decrease</source>
        <translation>Mniej</translation>
    </message>
    <message>
        <source>stepper.increase</source>
        <translation>Więcej</translation>
    </message>
    <message numerus="yes">
        <source>nUp.layoutOption</source>
        <translation>
            <numerusform>%1 strona na arkusz</numerusform>
            <numerusform>%1 strony na arkusz</numerusform>
            <numerusform>%1 stron na arkusz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview</source>
        <translation>
            <numerusform>%1 strona → %2</numerusform>
            <numerusform>%1 strony → %2</numerusform>
            <numerusform>%1 stron → %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview/%2</source>
        <translation>
            <numerusform>%2 arkusz</numerusform>
            <numerusform>%2 arkusze</numerusform>
            <numerusform>%2 arkuszy</numerusform>
        </translation>
    </message>
    <message>
        <source>Ángulo</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Rotar PDF</source>
        <translation>Obróć PDF</translation>
    </message>
    <message>
        <source>Rotando…</source>
        <translation>Obracanie…</translation>
    </message>
    <message>
        <source>Rectángulo en puntos PDF (72pt = 1 pulgada).</source>
        <translation>Prostokąt w punktach PDF (72 pt = 1 cal).</translation>
    </message>
    <message>
        <source>También ajustar /MediaBox</source>
        <translation>Ustaw też /MediaBox</translation>
    </message>
    <message>
        <source>Recortar PDF</source>
        <translation>Przytnij PDF</translation>
    </message>
    <message>
        <source>Recortando…</source>
        <translation>Przycinanie…</translation>
    </message>
    <message>
        <source>common.percent</source>
        <translation>%1%%</translation>
    </message>
    <message>
        <source>files.unreadable</source>
        <translation>Nie można odczytać: %1</translation>
    </message>
    <message>
        <source>watermark.opacityLabel</source>
        <translation>Krycie: %1</translation>
    </message>
    <message>
        <source>overlay.opacityLabel</source>
        <translation>Krycie: %1</translation>
    </message>
</context>
</TS>
