<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.suffix.compressed</source>
        <translation>-comprimido</translation>
    </message>
    <message>
        <source>suffix.rotated</source>
        <translation>-girado</translation>
    </message>
    <message>
        <source>suffix.noMetadata</source>
        <translation>-sin-metadatos</translation>
    </message>
    <message>
        <source>suffix.watermark</source>
        <translation>-marca-de-agua</translation>
    </message>
    <message>
        <source>suffix.numbered</source>
        <translation>-numerado</translation>
    </message>
    <message>
        <source>suffix.protected</source>
        <translation>-protegido</translation>
    </message>
    <message>
        <source>suffix.sanitized</source>
        <translation>-saneado</translation>
    </message>
    <message>
        <source>suffix.noAnnotations</source>
        <translation>-sin-anotaciones</translation>
    </message>
    <message>
        <source>suffix.flattened</source>
        <translation>-aplanado</translation>
    </message>
    <message>
        <source>suffix.nUp</source>
        <translation>-varias-por-hoja</translation>
    </message>
    <message>
        <source>suffix.resized</source>
        <translation>-redimensionado</translation>
    </message>
    <message>
        <source>suffix.processed</source>
        <translation>-procesado</translation>
    </message>
    <message>
        <source>preset.untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>batch.missingPassword</source>
        <translation>Falta la contraseña para proteger el PDF.</translation>
    </message>
    <message>
        <source>batch.stepAfterProtect</source>
        <translation>Ningún paso puede seguir a la protección: el PDF ya está cifrado. Pon la protección al final.</translation>
    </message>
    <message>
        <source>batch.notRegularFile</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>batch.chooseFolder</source>
        <translation>Elige la carpeta donde guardar los resultados.</translation>
    </message>
</context>
</TS>
