<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>sign.notQualified</source>
        <translation>Hier wird ein Bild Ihrer Unterschrift auf die Seite gesetzt. Das ist keine digitale Signatur mit Zertifikat und hat nicht die Rechtswirkung einer qualifizierten Signatur.</translation>
    </message>
    <message>
        <source>sign.pickImage</source>
        <translation>Bild der Unterschrift wählen …</translation>
    </message>
    <message>
        <source>sign.changeImage</source>
        <translation>Bild ändern …</translation>
    </message>
    <message>
        <source>sign.pngHint</source>
        <translation>Ein PNG mit transparentem Hintergrund sieht am besten aus.</translation>
    </message>
    <message>
        <source>sign.pageStepper</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>sign.previewLabel</source>
        <translation>Platzierung der Unterschrift</translation>
    </message>
    <message>
        <source>sign.previewHint</source>
        <translation>Ziehen Sie das Rechteck oder verschieben Sie es mit den Pfeiltasten; mit Umschalt in Schritten von 10 Punkten.</translation>
    </message>
    <message>
        <source>sign.dragHint</source>
        <translation>Ziehen Sie das Rechteck dorthin, wo die Unterschrift stehen soll.</translation>
    </message>
    <message>
        <source>sign.widthLabel</source>
        <translation>Breite: %1 pt</translation>
    </message>
    <message>
        <source>sign.rotationWarning</source>
        <translation>Diese Seite ist um %1° gedreht: Die Unterschrift wird so platziert, wie die Seite hier erscheint, und steht aufrecht.</translation>
    </message>
    <message>
        <source>sign.cta</source>
        <translation>Unterschrift einfügen</translation>
    </message>
    <message>
        <source>sign.signing</source>
        <translation>Unterschrift wird eingefügt …</translation>
    </message>
</context>
</TS>
