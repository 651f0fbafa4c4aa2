<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message numerus="yes">
        <source>attachments.foundLegend</source>
        <translation>
            <numerusform>%1 pièce jointe</numerusform>
            <numerusform>%1 pièces jointes</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.notEncryptedWarning</source>
        <translation>Les pièces jointes ne sont pas chiffrées : quiconque ouvre le PDF peut les extraire.</translation>
    </message>
    <message>
        <source>attachments.none</source>
        <translation>Ce PDF n’a aucune pièce jointe.</translation>
    </message>
    <message>
        <source>attachments.extract</source>
        <translation>Extraire</translation>
    </message>
    <message>
        <source>attachments.extractNamed</source>
        <translation>Extraire « %1 »</translation>
    </message>
    <message>
        <source>attachments.sourceNames</source>
        <translation>Pièce jointe du document</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotationPage</source>
        <translation>Annotation en page %1</translation>
    </message>
    <message>
        <source>attachments.attachedAs</source>
        <translation>Jointe sous le nom : %1</translation>
    </message>
    <message numerus="yes">
        <source>attachments.keptCount</source>
        <translation>
            <numerusform>%1 pièce jointe existante conservée</numerusform>
            <numerusform>%1 pièces jointes existantes conservées</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removedList</source>
        <translation>Supprimé : %1</translation>
    </message>
    <message>
        <source>attachments.removedBytes</source>
        <translation>Le fichier est plus léger de %1.</translation>
    </message>
    <message>
        <source>attachments.grewBytes</source>
        <translation>Réécrit, le fichier a grossi de %1.</translation>
    </message>
    <message>
        <source>attachments.nothingRemoved</source>
        <translation>Rien n’a été supprimé : aucun nom ne correspondait à une pièce jointe.</translation>
    </message>
    <message>
        <source>attachments.notFound</source>
        <translation>Introuvable : %1</translation>
    </message>
    <message>
        <source>attachments.add</source>
        <translation>Joindre des fichiers…</translation>
    </message>
    <message>
        <source>attachments.adding</source>
        <translation>Ajout en cours…</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removeSelected</source>
        <translation>
            <numerusform>Supprimer %1 sélectionnée</numerusform>
            <numerusform>Supprimer %1 sélectionnées</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removing</source>
        <translation>Suppression en cours…</translation>
    </message>
    <message>
        <source>attachments.limitsHint</source>
        <translation>Jusqu’à 20 fichiers et 52,4 Mo au total à chaque fois.</translation>
    </message>
    <message>
        <source>attachments.keyboardHint</source>
        <translation>Espace coche une pièce jointe ; Entrée l’extrait.</translation>
    </message>
</context>
</TS>
