<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.subtitle</source>
        <translation>Bir PDF’yi dijital sertifikanızla imzalayın (PAdES).</translation>
    </message>
    <message>
        <source>certSign.notVisualSignature</source>
        <translation>Bu, dosyanın içindeki dijital bir imzadır; sayfaya çizilmiş bir imza değildir.</translation>
    </message>
    <message>
        <source>certSign.qualifiedDependsOnCert</source>
        <translation>İmzanın nitelikli sayılıp sayılmayacağı sertifikanıza ve onu verene bağlıdır.</translation>
    </message>
    <message>
        <source>certSign.noTimestamp</source>
        <translation>Güvenilir bir zaman damgası yetkilisinden zaman damgası eklenmez.</translation>
    </message>
    <message>
        <source>certSign.documentTitle</source>
        <translation>Belge</translation>
    </message>
    <message>
        <source>certSign.pickPdfTitle</source>
        <translation>İmzalanacak PDF’yi seçin</translation>
    </message>
    <message>
        <source>certSign.pickPdfSubtitle</source>
        <translation>İmzalı bir kopya oluşturulur; özgün dosya olduğu gibi kalır.</translation>
    </message>
    <message>
        <source>certSign.certificateTitle</source>
        <translation>Sertifika</translation>
    </message>
    <message>
        <source>certSign.sourceFile</source>
        <translation>PKCS#12 dosyası</translation>
    </message>
    <message>
        <source>certSign.sourceKeychain</source>
        <translation>Anahtarlık</translation>
    </message>
    <message>
        <source>certSign.fileSourceNote</source>
        <translation>Parola cümlesiyle birlikte bir .p12 veya .pfx dosyası kullanın. Dosya yalnızca okunur.</translation>
    </message>
    <message>
        <source>certSign.pickP12</source>
        <translation>Sertifika seç…</translation>
    </message>
    <message>
        <source>certSign.passphrase</source>
        <translation>Parola cümlesi</translation>
    </message>
    <message>
        <source>certSign.remember</source>
        <translation>Bu sertifikayı anahtarlıkta hatırla</translation>
    </message>
    <message>
        <source>certSign.rememberNote</source>
        <translation>Sertifika ve parola cümlesi masaüstü anahtarlığınızda tutulur; asla bir dosyada veya ayarlarda tutulmaz. Sertifikayı daha sonra unutabilirsiniz.</translation>
    </message>
    <message>
        <source>certSign.keychainWarning</source>
        <translation>Yalnızca size ait bir sertifikayla imzalayın. Anahtarlığın kilidini açmanız istenebilir.</translation>
    </message>
    <message>
        <source>certSign.scanKeychain</source>
        <translation>Sertifikaları bul</translation>
    </message>
    <message numerus="yes">
        <source>certSign.foundIdentities</source>
        <translation>
            <numerusform>%1 sertifika bulundu</numerusform>
        </translation>
    </message>
    <message>
        <source>certSign.scanning</source>
        <translation>Aranıyor…</translation>
    </message>
    <message>
        <source>certSign.chooseIdentity</source>
        <translation>İmza sertifikası</translation>
    </message>
    <message>
        <source>certSign.chooseIdentityNone</source>
        <translation>Bir sertifika seçin</translation>
    </message>
    <message>
        <source>certSign.expiredWarning</source>
        <translation>Bu sertifikanın süresi dolmuş; onunla atılan imzalar kabul edilmeyebilir.</translation>
    </message>
    <message>
        <source>certSign.forget</source>
        <translation>Bu sertifikayı unut</translation>
    </message>
    <message>
        <source>certSign.forget.title</source>
        <translation>Bu sertifika unutulsun mu?</translation>
    </message>
    <message>
        <source>certSign.forget.message</source>
        <translation>“%1” ve parola cümlesi anahtarlıktan kaldırılacak. Sertifika dosyasına dokunulmaz.</translation>
    </message>
    <message>
        <source>certSign.forget.confirm</source>
        <translation>Unut</translation>
    </message>
    <message>
        <source>certSign.forget.failed</source>
        <translation>“%1” anahtarlıktan kaldırılamadı: hâlâ kayıtlı.</translation>
    </message>
    <message>
        <source>certSign.noIdentities</source>
        <translation>Anahtarlıkta veya sertifika veritabanında imzalayabilen sertifika bulunamadı.</translation>
    </message>
    <message>
        <source>certSign.optionsTitle</source>
        <translation>İmza</translation>
    </message>
    <message>
        <source>certSign.reason</source>
        <translation>Neden (isteğe bağlı)</translation>
    </message>
    <message>
        <source>certSign.reasonPlaceholder</source>
        <translation>ör. Bu belgeyi onaylıyorum</translation>
    </message>
    <message>
        <source>certSign.location</source>
        <translation>Konum (isteğe bağlı)</translation>
    </message>
    <message>
        <source>certSign.locationPlaceholder</source>
        <translation>ör. İstanbul</translation>
    </message>
    <message>
        <source>certSign.stampBeforeWarning</source>
        <translation>Filigran, sayfa numarası veya başka değişiklikleri imzalamadan önce ekleyin: sonraki her değişiklik imzayı bozar.</translation>
    </message>
    <message>
        <source>certSign.cta</source>
        <translation>PDF’yi imzala</translation>
    </message>
    <message>
        <source>certSign.signing</source>
        <translation>İmzalanıyor…</translation>
    </message>
    <message>
        <source>certSign.signedWith</source>
        <translation>İmzalayan: %1</translation>
    </message>
    <message>
        <source>certSign.identityLabel</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>certSign.success</source>
        <translation>İmzalandı ve “%1” olarak kaydedildi.</translation>
    </message>
    <message>
        <source>suffix.signed</source>
        <translation>-imzalı</translation>
    </message>
    <message>
        <source>certSign.identitySelfSigned</source>
        <translation>%1 (kendinden imzalı)</translation>
    </message>
</context>
</TS>
