<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.suffix.compressed</source>
        <translation>-komprimiert</translation>
    </message>
    <message>
        <source>suffix.rotated</source>
        <translation>-gedreht</translation>
    </message>
    <message>
        <source>suffix.noMetadata</source>
        <translation>-ohne-Metadaten</translation>
    </message>
    <message>
        <source>suffix.watermark</source>
        <translation>-Wasserzeichen</translation>
    </message>
    <message>
        <source>suffix.numbered</source>
        <translation>-nummeriert</translation>
    </message>
    <message>
        <source>suffix.protected</source>
        <translation>-geschützt</translation>
    </message>
    <message>
        <source>suffix.sanitized</source>
        <translation>-bereinigt</translation>
    </message>
    <message>
        <source>suffix.noAnnotations</source>
        <translation>-ohne-Anmerkungen</translation>
    </message>
    <message>
        <source>suffix.flattened</source>
        <translation>-reduziert</translation>
    </message>
    <message>
        <source>suffix.nUp</source>
        <translation>-mehrere-pro-Blatt</translation>
    </message>
    <message>
        <source>suffix.resized</source>
        <translation>-skaliert</translation>
    </message>
    <message>
        <source>suffix.processed</source>
        <translation>-verarbeitet</translation>
    </message>
    <message>
        <source>preset.untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>batch.missingPassword</source>
        <translation>Das Passwort zum Schützen der PDF fehlt.</translation>
    </message>
    <message>
        <source>batch.stepAfterProtect</source>
        <translation>Nach dem Schützen ist kein weiterer Schritt möglich: Die PDF ist bereits verschlüsselt. Setzen Sie den Schutz ans Ende.</translation>
    </message>
    <message>
        <source>batch.notRegularFile</source>
        <translation>Dies ist keine normale Datei.</translation>
    </message>
    <message>
        <source>batch.chooseFolder</source>
        <translation>Wählen Sie den Ordner für die Ergebnisse.</translation>
    </message>
</context>
</TS>
