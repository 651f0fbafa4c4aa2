<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.noPdf</source>
        <translation>La selección no contiene ningún archivo PDF.</translation>
    </message>
    <message>
        <source>service.needTwo</source>
        <translation>Selecciona al menos dos archivos PDF para combinarlos.</translation>
    </message>
    <message>
        <source>service.merge.unreadable</source>
        <translation>No se pudieron leer estos archivos: %1</translation>
    </message>
    <message>
        <source>service.merge.filename</source>
        <translation>Combinado.pdf</translation>
    </message>
    <message>
        <source>service.suffix.images</source>
        <translation>-imágenes</translation>
    </message>
    <message>
        <source>service.readError</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message>
        <source>service.error.title</source>
        <translation>Algunos archivos no se pudieron procesar</translation>
    </message>
    <message>
        <source>service.compress.doneTitle</source>
        <translation>Comprimir PDF</translation>
    </message>
    <message>
        <source>service.extractText.doneTitle</source>
        <translation>Extraer texto</translation>
    </message>
    <message>
        <source>service.pdfToImages.doneTitle</source>
        <translation>PDF a imágenes</translation>
    </message>
    <message>
        <source>service.merge.doneTitle</source>
        <translation>Combinar PDF</translation>
    </message>
    <message>
        <source>service.unreachable</source>
        <translation>No se pudo llegar a Tessary para entregarle la petición: %1</translation>
    </message>
</context>
</TS>
