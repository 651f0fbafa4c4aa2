<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.noPdf</source>
        <translation>La sélection ne contient aucun fichier PDF.</translation>
    </message>
    <message>
        <source>service.needTwo</source>
        <translation>Sélectionnez au moins deux fichiers PDF à fusionner.</translation>
    </message>
    <message>
        <source>service.merge.unreadable</source>
        <translation>Impossible de lire ces fichiers : %1</translation>
    </message>
    <message>
        <source>service.merge.filename</source>
        <translation>Fusionné.pdf</translation>
    </message>
    <message>
        <source>service.suffix.images</source>
        <translation>-images</translation>
    </message>
    <message>
        <source>service.readError</source>
        <translation>Impossible de lire le fichier.</translation>
    </message>
    <message>
        <source>service.error.title</source>
        <translation>Certains fichiers n’ont pas pu être traités</translation>
    </message>
    <message>
        <source>service.compress.doneTitle</source>
        <translation>Compresser le PDF</translation>
    </message>
    <message>
        <source>service.extractText.doneTitle</source>
        <translation>Extraire le texte</translation>
    </message>
    <message>
        <source>service.pdfToImages.doneTitle</source>
        <translation>PDF en images</translation>
    </message>
    <message>
        <source>service.merge.doneTitle</source>
        <translation>Fusionner des PDF</translation>
    </message>
    <message>
        <source>service.unreachable</source>
        <translation>Impossible de joindre Tessary pour lui transmettre la demande : %1</translation>
    </message>
</context>
</TS>
