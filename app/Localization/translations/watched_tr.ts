<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>watch.body</source>
        <translation>Bir klasör ve bir ön ayar seçin: Tessary açıkken klasöre gelen her yeni PDF ön ayardan geçer ve sonuç bir alt klasöre kaydedilir. Asıl dosyalara dokunulmaz.</translation>
    </message>
    <message>
        <source>watch.needsPreset</source>
        <translation>Önce “İşle” sekmesinde bir ön ayar kaydedin; ardından onunla klasörleri izleyebilirsiniz.</translation>
    </message>
    <message>
        <source>watch.empty</source>
        <translation>Henüz izlenen klasör yok.</translation>
    </message>
    <message>
        <source>watch.add</source>
        <translation>Klasör izle</translation>
    </message>
    <message>
        <source>watch.needsPasswordNote</source>
        <translation>Koruma uygulayan ön ayarlar her çalıştırmada parola ister, bu yüzden klasör izleyemezler.</translation>
    </message>
    <message>
        <source>watch.lossyNote</source>
        <translation>Düzleştirme, yaprak başına birden çok sayfa ve sayfa ölçekleme sayfaları kalıcı olarak değiştirir: sonuç geri alınamaz.</translation>
    </message>
    <message>
        <source>watch.toggle</source>
        <translation>%1 klasörünü izle</translation>
    </message>
    <message>
        <source>watch.presetMissingShort</source>
        <translation>Ön ayar silindi</translation>
    </message>
    <message>
        <source>watch.rowSubtitle</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>watch.choosePrompt</source>
        <translation>İzlenecek klasörü seçin</translation>
    </message>
    <message>
        <source>preset.needsPasswordLabel</source>
        <translation>%1 (parola gerekir)</translation>
    </message>
    <message>
        <source>preset.lossyLabel</source>
        <translation>%1 (sayfaları değiştirir)</translation>
    </message>
    <message>
        <source>watch.outputFolderDefault</source>
        <translation>İşlenenler</translation>
    </message>
    <message>
        <source>watch.presetMissing</source>
        <translation>Bir klasör artık izlenmiyor: ön ayarı artık yok.</translation>
    </message>
    <message>
        <source>watch.needsPassword</source>
        <translation>“%1” parola istiyor, bu yüzden klasör izleyemez.</translation>
    </message>
    <message>
        <source>watch.permissionLost</source>
        <translation>%1 açılamıyor: yok, çöp kutusunda ya da erişim izniniz yok. Yeniden açtığınızda tekrar izlenir.</translation>
    </message>
    <message>
        <source>watch.bookmarkFailed</source>
        <translation>Klasör eklenemedi: okunamıyor.</translation>
    </message>
    <message>
        <source>quit.watching.title</source>
        <translation>Klasörlerin izlenmesi durdurulsun mu?</translation>
    </message>
    <message>
        <source>quit.watching.quit</source>
        <translation>Çık</translation>
    </message>
    <message numerus="yes">
        <source>watch.processed</source>
        <translation>
            <numerusform>%2 klasöründen %1 dosya işlendi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quit.watching.message</source>
        <translation>
            <numerusform>%1 klasör izleniyor. Çıktıktan sonra yeni PDF’ler Tessary yeniden açılana kadar işlenmez.</numerusform>
        </translation>
    </message>
</context>
</TS>
