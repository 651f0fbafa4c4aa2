<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.suffix.compressed</source>
        <translation>-gecomprimeerd</translation>
    </message>
    <message>
        <source>suffix.rotated</source>
        <translation>-gedraaid</translation>
    </message>
    <message>
        <source>suffix.noMetadata</source>
        <translation>-zonder-metagegevens</translation>
    </message>
    <message>
        <source>suffix.watermark</source>
        <translation>-watermerk</translation>
    </message>
    <message>
        <source>suffix.numbered</source>
        <translation>-genummerd</translation>
    </message>
    <message>
        <source>suffix.protected</source>
        <translation>-beveiligd</translation>
    </message>
    <message>
        <source>suffix.sanitized</source>
        <translation>-opgeschoond</translation>
    </message>
    <message>
        <source>suffix.noAnnotations</source>
        <translation>-zonder-annotaties</translation>
    </message>
    <message>
        <source>suffix.flattened</source>
        <translation>-platgemaakt</translation>
    </message>
    <message>
        <source>suffix.nUp</source>
        <translation>-n-per-vel</translation>
    </message>
    <message>
        <source>suffix.resized</source>
        <translation>-geschaald</translation>
    </message>
    <message>
        <source>suffix.processed</source>
        <translation>-verwerkt</translation>
    </message>
    <message>
        <source>preset.untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>batch.missingPassword</source>
        <translation>Het wachtwoord om de PDF te beveiligen ontbreekt.</translation>
    </message>
    <message>
        <source>batch.stepAfterProtect</source>
        <translation>Na de beveiliging kan geen stap meer volgen: de PDF is al versleuteld. Zet de beveiliging als laatste.</translation>
    </message>
    <message>
        <source>batch.notRegularFile</source>
        <translation>Dit is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>batch.chooseFolder</source>
        <translation>Kies de map voor de resultaten.</translation>
    </message>
</context>
</TS>
