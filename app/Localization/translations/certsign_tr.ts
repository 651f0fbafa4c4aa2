<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.error.noCertificate</source>
        <translation>İmzalayanın sertifikası eksik.</translation>
    </message>
    <message>
        <source>certSign.error.emptySignature</source>
        <translation>Oluşturulan imza boş.</translation>
    </message>
    <message>
        <source>certSign.error.unknown</source>
        <translation>Bilinmeyen hata.</translation>
    </message>
    <message>
        <source>certSign.unknownSubject</source>
        <translation>Adsız sertifika</translation>
    </message>
    <message>
        <source>certSign.error.noPrivateKey</source>
        <translation>Sertifikanın özel anahtarı okunamıyor.</translation>
    </message>
    <message>
        <source>certSign.error.signatureFailed</source>
        <translation>İmza oluşturulamadı: %1</translation>
    </message>
    <message>
        <source>certSign.error.badPassphrase</source>
        <translation>Sertifika dosyasının parola cümlesi yanlış.</translation>
    </message>
    <message>
        <source>certSign.error.noIdentityInFile</source>
        <translation>İmzalamak için özel anahtarıyla birlikte bir sertifika yok.</translation>
    </message>
    <message>
        <source>certSign.error.unsupportedAlgorithm</source>
        <translation>Bu sertifikanın anahtarı gereken imza türünü desteklemiyor.</translation>
    </message>
    <message>
        <source>certSign.error.signatureMismatch</source>
        <translation>İmza sertifikayla eşleşmiyor; belge oluşturulmadı.</translation>
    </message>
    <message>
        <source>certSign.error.importFailed</source>
        <translation>Sertifika dosyası okunamadı.</translation>
    </message>
    <message>
        <source>certSign.error.persistFailed</source>
        <translation>Sertifika anahtarlıkta saklanamadı; bir dahaki sefere dosyayı yeniden seçmeniz gerekecek.</translation>
    </message>
    <message>
        <source>certSign.error.forgetFailed</source>
        <translation>Sertifika anahtarlıktan kaldırılamadı; hâlâ saklanıyor.</translation>
    </message>
    <message>
        <source>certSign.error.withStatus</source>
        <translation>%1 (kod %2)</translation>
    </message>
</context>
</TS>
