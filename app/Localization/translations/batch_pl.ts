<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.suffix.compressed</source>
        <translation>-skompresowany</translation>
    </message>
    <message>
        <source>suffix.rotated</source>
        <translation>-obrócony</translation>
    </message>
    <message>
        <source>suffix.noMetadata</source>
        <translation>-bez-metadanych</translation>
    </message>
    <message>
        <source>suffix.watermark</source>
        <translation>-znak-wodny</translation>
    </message>
    <message>
        <source>suffix.numbered</source>
        <translation>-numerowany</translation>
    </message>
    <message>
        <source>suffix.protected</source>
        <translation>-chroniony</translation>
    </message>
    <message>
        <source>suffix.sanitized</source>
        <translation>-oczyszczony</translation>
    </message>
    <message>
        <source>suffix.noAnnotations</source>
        <translation>-bez-adnotacji</translation>
    </message>
    <message>
        <source>suffix.flattened</source>
        <translation>-spłaszczony</translation>
    </message>
    <message>
        <source>suffix.nUp</source>
        <translation>-n-na-arkusz</translation>
    </message>
    <message>
        <source>suffix.resized</source>
        <translation>-przeskalowany</translation>
    </message>
    <message>
        <source>suffix.processed</source>
        <translation>-przetworzony</translation>
    </message>
    <message>
        <source>preset.untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source>batch.missingPassword</source>
        <translation>Brak hasła do zabezpieczenia pliku PDF.</translation>
    </message>
    <message>
        <source>batch.stepAfterProtect</source>
        <translation>Po zabezpieczeniu nie można wykonać kolejnego kroku: plik PDF jest już zaszyfrowany. Umieść zabezpieczenie na końcu.</translation>
    </message>
    <message>
        <source>batch.notRegularFile</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>batch.chooseFolder</source>
        <translation>Wybierz folder na wyniki.</translation>
    </message>
</context>
</TS>
