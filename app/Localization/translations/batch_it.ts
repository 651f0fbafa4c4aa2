<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.suffix.compressed</source>
        <translation>-compresso</translation>
    </message>
    <message>
        <source>suffix.rotated</source>
        <translation>-ruotato</translation>
    </message>
    <message>
        <source>suffix.noMetadata</source>
        <translation>-senza-metadati</translation>
    </message>
    <message>
        <source>suffix.watermark</source>
        <translation>-filigrana</translation>
    </message>
    <message>
        <source>suffix.numbered</source>
        <translation>-numerato</translation>
    </message>
    <message>
        <source>suffix.protected</source>
        <translation>-protetto</translation>
    </message>
    <message>
        <source>suffix.sanitized</source>
        <translation>-ripulito</translation>
    </message>
    <message>
        <source>suffix.noAnnotations</source>
        <translation>-senza-annotazioni</translation>
    </message>
    <message>
        <source>suffix.flattened</source>
        <translation>-appiattito</translation>
    </message>
    <message>
        <source>suffix.nUp</source>
        <translation>-n-per-foglio</translation>
    </message>
    <message>
        <source>suffix.resized</source>
        <translation>-ridimensionato</translation>
    </message>
    <message>
        <source>suffix.processed</source>
        <translation>-elaborato</translation>
    </message>
    <message>
        <source>preset.untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>batch.missingPassword</source>
        <translation>Manca la password per proteggere il PDF.</translation>
    </message>
    <message>
        <source>batch.stepAfterProtect</source>
        <translation>Nessun passaggio può seguire la protezione: il PDF è già cifrato. Metti la protezione per ultima.</translation>
    </message>
    <message>
        <source>batch.notRegularFile</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>batch.chooseFolder</source>
        <translation>Scegli la cartella per i risultati.</translation>
    </message>
</context>
</TS>
