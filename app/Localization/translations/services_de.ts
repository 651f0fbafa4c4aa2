<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.noPdf</source>
        <translation>Die Auswahl enthält keine PDF-Datei.</translation>
    </message>
    <message>
        <source>service.needTwo</source>
        <translation>Wählen Sie mindestens zwei PDF-Dateien zum Zusammenführen aus.</translation>
    </message>
    <message>
        <source>service.merge.unreadable</source>
        <translation>Diese Dateien konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>service.merge.filename</source>
        <translation>Zusammengeführt.pdf</translation>
    </message>
    <message>
        <source>service.suffix.images</source>
        <translation>-Bilder</translation>
    </message>
    <message>
        <source>service.readError</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>service.error.title</source>
        <translation>Einige Dateien konnten nicht verarbeitet werden</translation>
    </message>
    <message>
        <source>service.compress.doneTitle</source>
        <translation>PDF komprimieren</translation>
    </message>
    <message>
        <source>service.extractText.doneTitle</source>
        <translation>Text extrahieren</translation>
    </message>
    <message>
        <source>service.pdfToImages.doneTitle</source>
        <translation>PDF in Bilder</translation>
    </message>
    <message>
        <source>service.merge.doneTitle</source>
        <translation>PDFs zusammenführen</translation>
    </message>
    <message>
        <source>service.unreachable</source>
        <translation>Tessary konnte nicht erreicht werden, um die Anfrage anzunehmen: %1</translation>
    </message>
</context>
</TS>
