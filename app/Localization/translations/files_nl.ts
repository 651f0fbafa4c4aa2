<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>file.readFailed</source>
        <translation>Kan “%1” niet lezen: %2</translation>
    </message>
    <message>
        <source>file.writeFailed</source>
        <translation>Kan “%1” niet schrijven: %2</translation>
    </message>
    <message>
        <source>file.writeFailedIn</source>
        <translation>Kan niet schrijven in de map “%1”: %2</translation>
    </message>
    <message>
        <source>file.failed</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>file.error.permission</source>
        <translation>geen toestemming</translation>
    </message>
    <message>
        <source>file.error.notFound</source>
        <translation>het bestand of de map bestaat niet</translation>
    </message>
    <message>
        <source>file.error.notFolder</source>
        <translation>een deel van het pad is geen map</translation>
    </message>
    <message>
        <source>file.error.isFolder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>file.error.noSpace</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>file.error.readOnly</source>
        <translation>de schijf is alleen-lezen</translation>
    </message>
    <message>
        <source>file.error.nameTooLong</source>
        <translation>de naam is te lang</translation>
    </message>
    <message>
        <source>file.error.noFreeName</source>
        <translation>alle vrije namen zijn bezet</translation>
    </message>
    <message>
        <source>file.error.linkLoop</source>
        <translation>te veel symbolische koppelingen</translation>
    </message>
    <message>
        <source>file.error.io</source>
        <translation>de schijf meldde een lees- of schrijffout</translation>
    </message>
    <message>
        <source>file.error.notRestored</source>
        <translation>%1, en de vorige inhoud kon niet worden teruggezet (%2): het bestand is mogelijk onvolledig</translation>
    </message>
    <message>
        <source>file.error.other</source>
        <translation>systeemfout %1</translation>
    </message>
</context>
</TS>
