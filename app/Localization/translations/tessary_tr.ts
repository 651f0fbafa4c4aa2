<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Anotación editada.</source>
        <translation>Açıklama düzenlendi.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation>ek</translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>Çizim eklendi.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>Notu düzenle</translation>
    </message>
    <message>
        <source>engine.error.encrypted</source>
        <translation>PDF şifreli. Parolasıyla açıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>engine.error.internal</source>
        <translation>PDF motorunda iç hata.</translation>
    </message>
    <message>
        <source>engine.error.invalidArgument</source>
        <translation>İşlemin seçenekleri geçerli değil.</translation>
    </message>
    <message>
        <source>engine.error.limit</source>
        <translation>PDF, işlenebilecek boyut veya karmaşıklık sınırlarını aşıyor.</translation>
    </message>
    <message>
        <source>engine.error.parse</source>
        <translation>PDF okunamadı: dosya hasarlı veya bir PDF değil.</translation>
    </message>
    <message>
        <source>engine.error.wrongPassword</source>
        <translation>Parola doğru değil.</translation>
    </message>
    <message>
        <source>engine.error.write</source>
        <translation>Sonuç PDF’si oluşturulamadı.</translation>
    </message>
    <message>
        <source>Escribe el texto…</source>
        <translation>Metni yazın…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>Notu yazın…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>Not eklendi.</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>Vurgulama uygulandı.</translation>
    </message>
    <message>
        <source>save.failed</source>
        <translation>“%1” kaydedilemedi.</translation>
    </message>
    <message numerus="yes">
        <source>search.matchCount</source>
        <translation>
            <numerusform>%1 eşleşme</numerusform>
        </translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cabecera/pie aplicados.</source>
        <translation>Üst bilgi ve alt bilgi uygulandı.</translation>
    </message>
    <message>
        <source>Marca de agua aplicada.</source>
        <translation>Filigran uygulandı.</translation>
    </message>
    <message>
        <source>Marcadores añadidos.</source>
        <translation>Yer imleri eklendi.</translation>
    </message>
    <message>
        <source>No se pudo abrir el PDF.</source>
        <translation>PDF açılamadı.</translation>
    </message>
    <message>
        <source>No se pudo recargar el documento tras aplicar el cambio.</source>
        <translation>Değişiklik uygulandıktan sonra belge yeniden yüklenemedi.</translation>
    </message>
    <message>
        <source>Numeración de páginas aplicada.</source>
        <translation>Sayfa numaralandırma uygulandı.</translation>
    </message>
    <message>
        <source>Orden de páginas aplicado.</source>
        <translation>Sayfa sırası uygulandı.</translation>
    </message>
    <message>
        <source>PDF añadido/unido.</source>
        <translation>PDF eklendi ve birleştirildi.</translation>
    </message>
    <message>
        <source>PDF creado a partir de las imágenes.</source>
        <translation>Görüntülerden PDF oluşturuldu.</translation>
    </message>
    <message>
        <source>PDF desbloqueado.</source>
        <translation>PDF’nin kilidi açıldı.</translation>
    </message>
    <message>
        <source>PDF protegido con contraseña.</source>
        <translation>PDF parolayla korundu.</translation>
    </message>
    <message>
        <source>Páginas eliminadas.</source>
        <translation>Sayfalar silindi.</translation>
    </message>
    <message>
        <source>Recorte aplicado.</source>
        <translation>Kırpma uygulandı.</translation>
    </message>
    <message>
        <source>Rotación aplicada.</source>
        <translation>Döndürme uygulandı.</translation>
    </message>
    <message>
        <source>Sin título</source>
        <translation>Adsız</translation>
    </message>
    <message numerus="yes">
        <source>attachments.added</source>
        <translation>
            <numerusform>%1 ek eklendi.</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.extracted</source>
        <translation>Ek “%1” olarak kaydedildi.</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removed</source>
        <translation>
            <numerusform>%1 ek kaldırıldı.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.compress.alreadyOptimal</source>
        <translation>PDF zaten iyileştirilmişti; değiştirilmedi.</translation>
    </message>
    <message>
        <source>doc.compress.success</source>
        <translation>PDF sıkıştırıldı: %1 bayttan %2 bayta.</translation>
    </message>
    <message>
        <source>doc.encrypted.removeButton</source>
        <translation>Korumayı kaldır</translation>
    </message>
    <message>
        <source>doc.encrypted.removeMessage</source>
        <translation>Bu araç şifreli bir PDF üzerinde çalışamaz. Açma parolası kaldırılacak (geri alınabilen bir adım olarak) ve ardından araç uygulanacak.</translation>
    </message>
    <message>
        <source>doc.encrypted.removeTitle</source>
        <translation>PDF’nin koruması kaldırılsın mı?</translation>
    </message>
    <message>
        <source>doc.extract.success</source>
        <translation>Sayfalar “%1” konumuna çıkarıldı.</translation>
    </message>
    <message numerus="yes">
        <source>doc.extractText.success</source>
        <translation>
            <numerusform>Metin çıkarıldı: %1 karakter.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.pdfToImages.pagesMissing</source>
        <translation>Motor istenen sayfaların hepsini döndürmedi; dışa aktarma tamamlanmadı.</translation>
    </message>
    <message numerus="yes">
        <source>doc.pdfToImages.success</source>
        <translation>
            <numerusform>%1 sayfa görüntü olarak “%2” konumuna dışa aktarıldı.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.save.noData</source>
        <translation>Kaydedilecek bir şey yok.</translation>
    </message>
    <message>
        <source>doc.save.success</source>
        <translation>“%1” kaydedildi.</translation>
    </message>
    <message>
        <source>doc.staleResult</source>
        <translation>Belge işlenirken değişti; sonuç uygulanmadı. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>doc.stripMetadata.success</source>
        <translation>Üst veriler kaldırıldı.</translation>
    </message>
    <message>
        <source>file.documentBase</source>
        <translation>belge</translation>
    </message>
    <message numerus="yes">
        <source>flatten.partial</source>
        <translation>
            <numerusform>Düzleştirildi; %1 alan düzleştirilemedi ve olduğu gibi bırakıldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success</source>
        <translation>
            <numerusform>Düzleştirildi: %1 form alanı ve %2 açıklama.</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.go</source>
        <translation>Git</translation>
    </message>
    <message numerus="yes">
        <source>goto.message</source>
        <translation>
            <numerusform>1 ile %1 arasında bir sayfa numarası yazın.</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.title</source>
        <translation>Sayfaya git</translation>
    </message>
    <message numerus="yes">
        <source>images.appended.success</source>
        <translation>
            <numerusform>%1 görüntü sayfa olarak eklendi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success</source>
        <translation>
            <numerusform>%1 sayfa %2 yaprağa yerleştirildi.</numerusform>
        </translation>
    </message>
    <message>
        <source>output.chooseFolder</source>
        <translation>Hedef klasörü seçin</translation>
    </message>
    <message numerus="yes">
        <source>overlay.success</source>
        <translation>
            <numerusform>Bindirme %1 sayfaya uygulandı.</numerusform>
        </translation>
    </message>
    <message>
        <source>password.message</source>
        <translation>Bu PDF korumalı. Açmak için parolasını yazın.</translation>
    </message>
    <message>
        <source>password.placeholder</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>password.title</source>
        <translation>Parola korumalı PDF</translation>
    </message>
    <message>
        <source>password.unlock</source>
        <translation>Kilidi aç</translation>
    </message>
    <message>
        <source>password.wrong</source>
        <translation>Parola doğru değil. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>removeAnnotations.success</source>
        <translation>Açıklamalar kaldırıldı.</translation>
    </message>
    <message>
        <source>sanitize.success</source>
        <translation>Etkin içerik kaldırıldı.</translation>
    </message>
    <message>
        <source>scalePages.alreadyUniform</source>
        <translation>Tüm sayfalar zaten bu boyuttaydı; hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>scalePages.success</source>
        <translation>Sayfalar ölçeklendi.</translation>
    </message>
    <message>
        <source>sign.success</source>
        <translation>İmza %1. sayfaya yerleştirildi.</translation>
    </message>
    <message>
        <source>speak.noText</source>
        <translation>Okunacak metin yok.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>Sesli okunuyor.</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.saved</source>
        <translation>
            <numerusform>%1 parça “%2” konumuna kaydedildi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>Altı çizme uygulandı.</translation>
    </message>
    <message>
        <source>suffix.extractedPages</source>
        <translation>-sayfalar</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>Üstü çizme uygulandı.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>Metin eklendi.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>Serbest metin</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>unsaved.alert.dontSave</source>
        <translation>Kaydetme</translation>
    </message>
    <message>
        <source>unsaved.alert.message</source>
        <translation>Kaydetmezseniz değişiklikler kaybolacak.</translation>
    </message>
    <message>
        <source>unsaved.alert.newWindow</source>
        <translation>Yeni pencerede aç</translation>
    </message>
    <message>
        <source>unsaved.alert.save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>unsaved.alert.saveAs</source>
        <translation>Farklı kaydet…</translation>
    </message>
    <message>
        <source>unsaved.alert.title</source>
        <translation>“%1” belgesindeki değişiklikler kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>output.folderPanel.title</source>
        <translation>Hedef klasör</translation>
    </message>
    <message>
        <source>save.fixedFolderUnavailable</source>
        <translation>Sabit hedef klasör kullanılamıyor. Dosyanın nereye kaydedileceğini seçin.</translation>
    </message>
</context>
</TS>
