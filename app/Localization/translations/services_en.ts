<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.noPdf</source>
        <translation>The selection contains no PDF file.</translation>
    </message>
    <message>
        <source>service.needTwo</source>
        <translation>Select at least two PDF files to merge.</translation>
    </message>
    <message>
        <source>service.merge.unreadable</source>
        <translation>These files could not be read: %1</translation>
    </message>
    <message>
        <source>service.merge.filename</source>
        <translation>Merged.pdf</translation>
    </message>
    <message>
        <source>service.suffix.images</source>
        <translation>-images</translation>
    </message>
    <message>
        <source>service.readError</source>
        <translation>The file could not be read.</translation>
    </message>
    <message>
        <source>service.error.title</source>
        <translation>Some files could not be processed</translation>
    </message>
    <message>
        <source>service.compress.doneTitle</source>
        <translation>Compress PDF</translation>
    </message>
    <message>
        <source>service.extractText.doneTitle</source>
        <translation>Extract Text</translation>
    </message>
    <message>
        <source>service.pdfToImages.doneTitle</source>
        <translation>PDF to Images</translation>
    </message>
    <message>
        <source>service.merge.doneTitle</source>
        <translation>Merge PDFs</translation>
    </message>
    <message>
        <source>service.unreachable</source>
        <translation>Tessary could not be reached to take the request: %1</translation>
    </message>
</context>
</TS>
