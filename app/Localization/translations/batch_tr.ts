<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.suffix.compressed</source>
        <translation>-sıkıştırılmış</translation>
    </message>
    <message>
        <source>suffix.rotated</source>
        <translation>-döndürülmüş</translation>
    </message>
    <message>
        <source>suffix.noMetadata</source>
        <translation>-metaverisiz</translation>
    </message>
    <message>
        <source>suffix.watermark</source>
        <translation>-filigranlı</translation>
    </message>
    <message>
        <source>suffix.numbered</source>
        <translation>-numaralı</translation>
    </message>
    <message>
        <source>suffix.protected</source>
        <translation>-korumalı</translation>
    </message>
    <message>
        <source>suffix.sanitized</source>
        <translation>-temizlenmiş</translation>
    </message>
    <message>
        <source>suffix.noAnnotations</source>
        <translation>-açıklamasız</translation>
    </message>
    <message>
        <source>suffix.flattened</source>
        <translation>-düzleştirilmiş</translation>
    </message>
    <message>
        <source>suffix.nUp</source>
        <translation>-sayfa-birleşik</translation>
    </message>
    <message>
        <source>suffix.resized</source>
        <translation>-boyutlandırılmış</translation>
    </message>
    <message>
        <source>suffix.processed</source>
        <translation>-işlenmiş</translation>
    </message>
    <message>
        <source>preset.untitled</source>
        <translation>Adsız</translation>
    </message>
    <message>
        <source>batch.missingPassword</source>
        <translation>PDF’yi korumak için parola eksik.</translation>
    </message>
    <message>
        <source>batch.stepAfterProtect</source>
        <translation>Korumadan sonra başka adım uygulanamaz: PDF zaten şifrelenmiş. Korumayı en sona koyun.</translation>
    </message>
    <message>
        <source>batch.notRegularFile</source>
        <translation>Bu normal bir dosya değil.</translation>
    </message>
    <message>
        <source>batch.chooseFolder</source>
        <translation>Sonuçlar için klasörü seçin.</translation>
    </message>
</context>
</TS>
