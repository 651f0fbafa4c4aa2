<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>file.readFailed</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>file.writeFailed</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>file.writeFailedIn</source>
        <translation>In den Ordner „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>file.failed</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>file.error.permission</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>file.error.notFound</source>
        <translation>die Datei oder der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>file.error.notFolder</source>
        <translation>ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>file.error.isFolder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>file.error.noSpace</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>file.error.readOnly</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>file.error.nameTooLong</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>file.error.noFreeName</source>
        <translation>alle freien Namen sind vergeben</translation>
    </message>
    <message>
        <source>file.error.linkLoop</source>
        <translation>zu viele symbolische Verknüpfungen</translation>
    </message>
    <message>
        <source>file.error.io</source>
        <translation>der Datenträger meldete einen Lese- oder Schreibfehler</translation>
    </message>
    <message>
        <source>file.error.notRestored</source>
        <translation>%1, und der vorherige Inhalt ließ sich nicht zurückschreiben (%2): die Datei ist möglicherweise unvollständig</translation>
    </message>
    <message>
        <source>file.error.other</source>
        <translation>Systemfehler %1</translation>
    </message>
</context>
</TS>
