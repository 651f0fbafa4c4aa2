<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>file.readFailed</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>file.writeFailed</source>
        <translation>Impossible d’écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>file.writeFailedIn</source>
        <translation>Impossible d’écrire dans le dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>file.failed</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>file.error.permission</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>file.error.notFound</source>
        <translation>le fichier ou le dossier n’existe pas</translation>
    </message>
    <message>
        <source>file.error.notFolder</source>
        <translation>une partie du chemin n’est pas un dossier</translation>
    </message>
    <message>
        <source>file.error.isFolder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>file.error.noSpace</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>file.error.readOnly</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>file.error.nameTooLong</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>file.error.noFreeName</source>
        <translation>tous les noms libres sont pris</translation>
    </message>
    <message>
        <source>file.error.linkLoop</source>
        <translation>trop de liens symboliques</translation>
    </message>
    <message>
        <source>file.error.io</source>
        <translation>le disque a signalé une erreur de lecture ou d’écriture</translation>
    </message>
    <message>
        <source>file.error.notRestored</source>
        <translation>%1, et son contenu précédent n’a pas pu être rétabli (%2) : le fichier est peut-être incomplet</translation>
    </message>
    <message>
        <source>file.error.other</source>
        <translation>erreur système %1</translation>
    </message>
</context>
</TS>
