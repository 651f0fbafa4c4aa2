<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>position.topLeft</source>
        <translation>Sol üst</translation>
    </message>
    <message>
        <source>position.topCenter</source>
        <translation>Üst orta</translation>
    </message>
    <message>
        <source>position.topRight</source>
        <translation>Sağ üst</translation>
    </message>
    <message>
        <source>position.bottomLeft</source>
        <translation>Sol alt</translation>
    </message>
    <message>
        <source>position.bottomCenter</source>
        <translation>Alt orta</translation>
    </message>
    <message>
        <source>position.bottomRight</source>
        <translation>Sağ alt</translation>
    </message>
    <message>
        <source>position.center</source>
        <translation>Sayfanın ortası</translation>
    </message>
    <message>
        <source>align.left</source>
        <translation>Sola</translation>
    </message>
    <message>
        <source>align.center</source>
        <translation>Ortalı</translation>
    </message>
    <message>
        <source>align.right</source>
        <translation>Sağa</translation>
    </message>
    <message>
        <source>common.fontSizeStepper</source>
        <translation>Yazı boyutu: %1 pt</translation>
    </message>
    <message>
        <source>watermark.defaultText</source>
        <translation>GİZLİ</translation>
    </message>
    <message>
        <source>watermark.angleStepper</source>
        <translation>Açı: %1°</translation>
    </message>
    <message>
        <source>Plantilla</source>
        <translation>Şablon</translation>
    </message>
    <message>
        <source>Posición</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Numerar páginas</source>
        <translation>Sayfaları numaralandır</translation>
    </message>
    <message>
        <source>Numerando…</source>
        <translation>Numaralandırılıyor…</translation>
    </message>
    <message>
        <source>Cabecera</source>
        <translation>Üst bilgi</translation>
    </message>
    <message>
        <source>(vacío = sin cabecera)</source>
        <translation>(boş = üst bilgi yok)</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Alt bilgi</translation>
    </message>
    <message>
        <source>(vacío = sin pie)</source>
        <translation>(boş = alt bilgi yok)</translation>
    </message>
    <message>
        <source>Alineación</source>
        <translation>Hizalama</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Rotación personalizada</source>
        <translation>Özel açı</translation>
    </message>
    <message>
        <source>Aplicar marca de agua</source>
        <translation>Filigran ekle</translation>
    </message>
    <message>
        <source>Contraseña de usuario (obligatoria)</source>
        <translation>Kullanıcı parolası (zorunlu)</translation>
    </message>
    <message>
        <source>protect.repeatUserPassword</source>
        <translation>Kullanıcı parolasını yineleyin</translation>
    </message>
    <message>
        <source>protect.passwordsDiffer</source>
        <translation>İki parola eşleşmiyor.</translation>
    </message>
    <message>
        <source>Contraseña de propietario (opcional)</source>
        <translation>Sahip parolası (isteğe bağlı)</translation>
    </message>
    <message>
        <source>igual que la de usuario</source>
        <translation>kullanıcı parolasıyla aynı</translation>
    </message>
    <message>
        <source>Proteger PDF</source>
        <translation>PDF’yi koru</translation>
    </message>
    <message>
        <source>Cifrando…</source>
        <translation>Şifreleniyor…</translation>
    </message>
    <message>
        <source>unlock.currentPassword</source>
        <translation>Belgenin geçerli parolası</translation>
    </message>
    <message>
        <source>Desbloquear PDF</source>
        <translation>PDF’nin kilidini aç</translation>
    </message>
    <message>
        <source>Descifrando…</source>
        <translation>Şifre çözülüyor…</translation>
    </message>
    <message>
        <source>unlock.notProtected</source>
        <translation>Bu PDF parolayla korunmuyor.</translation>
    </message>
</context>
</TS>
