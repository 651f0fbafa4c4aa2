<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.noPdf</source>
        <translation>La selezione non contiene alcun file PDF.</translation>
    </message>
    <message>
        <source>service.needTwo</source>
        <translation>Seleziona almeno due file PDF da unire.</translation>
    </message>
    <message>
        <source>service.merge.unreadable</source>
        <translation>Impossibile leggere questi file: %1</translation>
    </message>
    <message>
        <source>service.merge.filename</source>
        <translation>Unito.pdf</translation>
    </message>
    <message>
        <source>service.suffix.images</source>
        <translation>-immagini</translation>
    </message>
    <message>
        <source>service.readError</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>service.error.title</source>
        <translation>Alcuni file non sono stati elaborati</translation>
    </message>
    <message>
        <source>service.compress.doneTitle</source>
        <translation>Comprimi PDF</translation>
    </message>
    <message>
        <source>service.extractText.doneTitle</source>
        <translation>Estrai testo</translation>
    </message>
    <message>
        <source>service.pdfToImages.doneTitle</source>
        <translation>Da PDF a immagini</translation>
    </message>
    <message>
        <source>service.merge.doneTitle</source>
        <translation>Unisci PDF</translation>
    </message>
    <message>
        <source>service.unreachable</source>
        <translation>Impossibile raggiungere Tessary per inoltrare la richiesta: %1</translation>
    </message>
</context>
</TS>
