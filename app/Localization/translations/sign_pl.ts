<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>sign.notQualified</source>
        <translation>To umieszcza obraz twojego podpisu na stronie. Nie jest to podpis cyfrowy z certyfikatem i nie ma mocy prawnej podpisu kwalifikowanego.</translation>
    </message>
    <message>
        <source>sign.pickImage</source>
        <translation>Wybierz obraz podpisu…</translation>
    </message>
    <message>
        <source>sign.changeImage</source>
        <translation>Zmień obraz…</translation>
    </message>
    <message>
        <source>sign.pngHint</source>
        <translation>Najlepiej wygląda obraz PNG z przezroczystym tłem.</translation>
    </message>
    <message>
        <source>sign.pageStepper</source>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>sign.previewLabel</source>
        <translation>Położenie podpisu</translation>
    </message>
    <message>
        <source>sign.previewHint</source>
        <translation>Przeciągnij prostokąt lub przesuń go strzałkami; z Shift o 10 punktów naraz.</translation>
    </message>
    <message>
        <source>sign.dragHint</source>
        <translation>Przeciągnij prostokąt tam, gdzie ma się znaleźć podpis.</translation>
    </message>
    <message>
        <source>sign.widthLabel</source>
        <translation>Szerokość: %1 pt</translation>
    </message>
    <message>
        <source>sign.rotationWarning</source>
        <translation>Ta strona jest obrócona o %1°: podpis zostanie umieszczony tak, jak strona jest tu pokazana, i pozostanie prosto.</translation>
    </message>
    <message>
        <source>sign.cta</source>
        <translation>Umieść podpis</translation>
    </message>
    <message>
        <source>sign.signing</source>
        <translation>Umieszczanie podpisu…</translation>
    </message>
</context>
</TS>
