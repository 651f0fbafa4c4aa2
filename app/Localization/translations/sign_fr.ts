<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>sign.notQualified</source>
        <translation>Ceci place une image de votre signature sur la page. Ce n’est pas une signature numérique avec certificat et elle n’a pas la valeur juridique d’une signature qualifiée.</translation>
    </message>
    <message>
        <source>sign.pickImage</source>
        <translation>Choisir l’image de la signature…</translation>
    </message>
    <message>
        <source>sign.changeImage</source>
        <translation>Changer d’image…</translation>
    </message>
    <message>
        <source>sign.pngHint</source>
        <translation>Une image PNG à fond transparent donne le meilleur rendu.</translation>
    </message>
    <message>
        <source>sign.pageStepper</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>sign.previewLabel</source>
        <translation>Emplacement de la signature</translation>
    </message>
    <message>
        <source>sign.previewHint</source>
        <translation>Faites glisser le rectangle ou déplacez-le avec les flèches ; avec Maj, par pas de 10 points.</translation>
    </message>
    <message>
        <source>sign.dragHint</source>
        <translation>Faites glisser le rectangle là où doit figurer la signature.</translation>
    </message>
    <message>
        <source>sign.widthLabel</source>
        <translation>Largeur : %1 pt</translation>
    </message>
    <message>
        <source>sign.rotationWarning</source>
        <translation>Cette page est pivotée de %1° : la signature est placée telle que la page s’affiche ici et reste droite.</translation>
    </message>
    <message>
        <source>sign.cta</source>
        <translation>Placer la signature</translation>
    </message>
    <message>
        <source>sign.signing</source>
        <translation>Placement de la signature…</translation>
    </message>
</context>
</TS>
