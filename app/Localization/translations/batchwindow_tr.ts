<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>batch.tabRun</source>
        <translation>İşle</translation>
    </message>
    <message>
        <source>batch.tabWatched</source>
        <translation>İzlenen klasörler</translation>
    </message>
    <message>
        <source>preset.nameTitle</source>
        <translation>Ön ayarı kaydet</translation>
    </message>
    <message>
        <source>preset.namePlaceholder</source>
        <translation>Ön ayar adı</translation>
    </message>
    <message>
        <source>preset.nameBody</source>
        <translation>Geçerli adımlar bu adla kaydedilir; yeniden ya da izlenen bir klasörde kullanılabilir.</translation>
    </message>
    <message>
        <source>batch.passwordTitle</source>
        <translation>Koruma parolası</translation>
    </message>
    <message>
        <source>batch.passwordPlaceholder</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>batch.passwordBody</source>
        <translation>Oluşan her PDF bu parolayla şifrelenir. Parola hiçbir yere kaydedilmez.</translation>
    </message>
    <message>
        <source>batch.run</source>
        <translation>İşle</translation>
    </message>
    <message numerus="yes">
        <source>batch.runCount</source>
        <translation>
            <numerusform>%1 dosyayı işle</numerusform>
        </translation>
    </message>
    <message>
        <source>preset.menu</source>
        <translation>Ön ayarlar</translation>
    </message>
    <message>
        <source>preset.delete</source>
        <translation>“%1” ön ayarını sil</translation>
    </message>
    <message>
        <source>preset.delete.confirmTitle</source>
        <translation>“%1” ön ayarı silinsin mi?</translation>
    </message>
    <message>
        <source>preset.delete.confirmMessage</source>
        <translation>Bunu kullanan izlenen klasörler dosya işlemeyi bırakır. Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>preset.saveCurrent</source>
        <translation>Ön ayar olarak kaydet…</translation>
    </message>
    <message>
        <source>batch.stepsTitle</source>
        <translation>1. Adımlar</translation>
    </message>
    <message>
        <source>batch.addStep</source>
        <translation>+ Adım ekle</translation>
    </message>
    <message>
        <source>batch.chainNote</source>
        <translation>Adımlar her dosyaya yukarıdan aşağıya sırayla uygulanır.</translation>
    </message>
    <message>
        <source>batch.lossyNote</source>
        <translation>Düzleştirme, yaprak başına birden çok sayfa ve sayfa ölçekleme sonuçları geri alınamaz biçimde değiştirir.</translation>
    </message>
    <message>
        <source>batch.protectLastNote</source>
        <translation>Koruma son adım olmalıdır: sonraki adımlar şifreli bir PDF’yi açamaz ve başarısız olur.</translation>
    </message>
    <message>
        <source>batch.stepNumber</source>
        <translation>Adım %1</translation>
    </message>
    <message>
        <source>batch.moveStepUp</source>
        <translation>Adımı yukarı taşı</translation>
    </message>
    <message>
        <source>batch.moveStepDown</source>
        <translation>Adımı aşağı taşı</translation>
    </message>
    <message>
        <source>batch.removeStep</source>
        <translation>Adımı kaldır</translation>
    </message>
    <message>
        <source>batch.protectNote</source>
        <translation>Parola başlarken sorulur ve asla kaydedilmez.</translation>
    </message>
    <message>
        <source>batch.removeComments</source>
        <translation>Yorumlar ve notlar</translation>
    </message>
    <message>
        <source>batch.removeMarks</source>
        <translation>Vurgular ve işaretlemeler</translation>
    </message>
    <message>
        <source>batch.removeStamps</source>
        <translation>Damgalar</translation>
    </message>
    <message>
        <source>batch.removeLinks</source>
        <translation>Bağlantılar</translation>
    </message>
    <message>
        <source>batch.flattenForms</source>
        <translation>Form alanları</translation>
    </message>
    <message>
        <source>batch.flattenAnnotations</source>
        <translation>Ek açıklamalar</translation>
    </message>
    <message>
        <source>batch.flattenNothing</source>
        <translation>En az bir seçenek işaretleyin; aksi halde her dosya bu adımda başarısız olur.</translation>
    </message>
    <message>
        <source>batch.step2</source>
        <translation>2. Dosyalar</translation>
    </message>
    <message>
        <source>batch.clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>batch.dropHint</source>
        <translation>PDF’leri buraya sürükleyin veya seçin</translation>
    </message>
    <message>
        <source>batch.pickFiles</source>
        <translation>Dosya seç…</translation>
    </message>
    <message numerus="yes">
        <source>batch.fileCount</source>
        <translation>
            <numerusform>%1 dosya</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.step3</source>
        <translation>3. Hedef</translation>
    </message>
    <message>
        <source>batch.chooseFolderButton</source>
        <translation>Hedef klasörü seç…</translation>
    </message>
    <message>
        <source>batch.safetyNote</source>
        <translation>Özgün dosyalar değişmez: her sonuç yeni bir dosyadır ve hiçbir dosyanın yerine geçmez.</translation>
    </message>
    <message numerus="yes">
        <source>batch.progressCount</source>
        <translation>
            <numerusform>%2 dosyadan %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done</source>
        <translation>
            <numerusform>%1 dosya hazır · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done/%2</source>
        <translation>
            <numerusform>%2 başarısız</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.revealInFinder</source>
        <translation>Klasörde göster</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Kaldır</translation>
    </message>
    <message numerus="yes">
        <source>batch.notReached</source>
        <translation>
            <numerusform>iptal edildi: %1 dosya işlenmedi</numerusform>
        </translation>
    </message>
</context>
</TS>
