<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Abrir un PDF</source>
        <translation>Ouvrir un PDF</translation>
    </message>
    <message>
        <source>Aplicar orden</source>
        <translation>Appliquer l’ordre</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Deshacer el último cambio</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message numerus="yes">
        <source>doc.selection.count</source>
        <translation>
            <numerusform>%1 page sélectionnée</numerusform>
            <numerusform>%1 pages sélectionnées</numerusform>
        </translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>outline.empty</source>
        <translation>Ce document n’a pas de signets.</translation>
    </message>
    <message>
        <source>page.indicator</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Quitar selección</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>rail.mode</source>
        <translation>Contenu de la barre latérale</translation>
    </message>
    <message>
        <source>rail.moved</source>
        <translation>Page %1 déplacée en position %2</translation>
    </message>
    <message>
        <source>rail.moveDown</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>rail.moveToEnd</source>
        <translation>Placer à la fin</translation>
    </message>
    <message>
        <source>rail.moveToStart</source>
        <translation>Placer au début</translation>
    </message>
    <message>
        <source>rail.moveUp</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>rail.outline</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>rail.pageLabel</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>rail.thumbnails</source>
        <translation>Miniatures</translation>
    </message>
    <message>
        <source>tab.a11y.active</source>
        <translation>Onglet actif</translation>
    </message>
    <message>
        <source>tab.a11y.modified</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>tab.all</source>
        <translation>Tous les onglets</translation>
    </message>
    <message>
        <source>tab.list</source>
        <translation>Documents ouverts</translation>
    </message>
    <message>
        <source>tab.close</source>
        <translation>Fermer l’onglet</translation>
    </message>
    <message>
        <source>tab.close.named</source>
        <translation>Fermer %1</translation>
    </message>
    <message>
        <source>tab.new</source>
        <translation>Nouvel onglet</translation>
    </message>
    <message>
        <source>tab.tearOff</source>
        <translation>Déplacer dans une nouvelle fenêtre</translation>
    </message>
    <message>
        <source>view.goToPage</source>
        <translation>Aller à la page</translation>
    </message>
    <message>
        <source>view.zoomField.hint</source>
        <translation>Zoom en pourcentage : saisissez une valeur et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>Revenir à l’accueil</translation>
    </message>
    <message>
        <source>rail.pageList</source>
        <translation>Miniatures des pages</translation>
    </message>
</context>
</TS>
