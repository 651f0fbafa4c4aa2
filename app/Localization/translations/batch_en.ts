<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.suffix.compressed</source>
        <translation>-compressed</translation>
    </message>
    <message>
        <source>suffix.rotated</source>
        <translation>-rotated</translation>
    </message>
    <message>
        <source>suffix.noMetadata</source>
        <translation>-no-metadata</translation>
    </message>
    <message>
        <source>suffix.watermark</source>
        <translation>-watermark</translation>
    </message>
    <message>
        <source>suffix.numbered</source>
        <translation>-numbered</translation>
    </message>
    <message>
        <source>suffix.protected</source>
        <translation>-protected</translation>
    </message>
    <message>
        <source>suffix.sanitized</source>
        <translation>-sanitized</translation>
    </message>
    <message>
        <source>suffix.noAnnotations</source>
        <translation>-no-annotations</translation>
    </message>
    <message>
        <source>suffix.flattened</source>
        <translation>-flattened</translation>
    </message>
    <message>
        <source>suffix.nUp</source>
        <translation>-n-up</translation>
    </message>
    <message>
        <source>suffix.resized</source>
        <translation>-resized</translation>
    </message>
    <message>
        <source>suffix.processed</source>
        <translation>-processed</translation>
    </message>
    <message>
        <source>preset.untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>batch.missingPassword</source>
        <translation>The password to protect the PDF is missing.</translation>
    </message>
    <message>
        <source>batch.stepAfterProtect</source>
        <translation>No step can follow protection: the PDF is already encrypted. Put protection last.</translation>
    </message>
    <message>
        <source>batch.notRegularFile</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <source>batch.chooseFolder</source>
        <translation>Choose the folder for the results.</translation>
    </message>
</context>
</TS>
