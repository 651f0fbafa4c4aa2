<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.noPdf</source>
        <translation>De selectie bevat geen PDF-bestand.</translation>
    </message>
    <message>
        <source>service.needTwo</source>
        <translation>Selecteer ten minste twee PDF-bestanden om samen te voegen.</translation>
    </message>
    <message>
        <source>service.merge.unreadable</source>
        <translation>Deze bestanden konden niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>service.merge.filename</source>
        <translation>Samengevoegd.pdf</translation>
    </message>
    <message>
        <source>service.suffix.images</source>
        <translation>-afbeeldingen</translation>
    </message>
    <message>
        <source>service.readError</source>
        <translation>Het bestand kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>service.error.title</source>
        <translation>Sommige bestanden konden niet worden verwerkt</translation>
    </message>
    <message>
        <source>service.compress.doneTitle</source>
        <translation>PDF comprimeren</translation>
    </message>
    <message>
        <source>service.extractText.doneTitle</source>
        <translation>Tekst extraheren</translation>
    </message>
    <message>
        <source>service.pdfToImages.doneTitle</source>
        <translation>PDF naar afbeeldingen</translation>
    </message>
    <message>
        <source>service.merge.doneTitle</source>
        <translation>PDF’s samenvoegen</translation>
    </message>
    <message>
        <source>service.unreachable</source>
        <translation>Tessary kon niet worden bereikt om het verzoek aan te nemen: %1</translation>
    </message>
</context>
</TS>
