<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Anotación editada.</source>
        <translation>Ek açıklama düzenlendi.</translation>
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
        <translation>PDF zaten optimize edilmişti; değiştirilmedi.</translation>
    </message>
    <message>
        <source>doc.compress.success</source>
        <translation>PDF sıkıştırıldı: %1 bayttan %2.</translation>
    </message>
    <message numerus="yes">
        <source>doc.compress.success/%2</source>
        <translation>
            <numerusform>%2 bayta</numerusform>
        </translation>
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
        <translation>Meta veriler kaldırıldı.</translation>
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
            <numerusform>Düzleştirildi: %1 form alanı ve %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success/%2</source>
        <translation>
            <numerusform>%2 ek açıklama</numerusform>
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
            <numerusform>%1 sayfa %2 yerleştirildi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success/%2</source>
        <translation>
            <numerusform>%2 yaprağa</numerusform>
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
        <translation>Ek açıklamalar kaldırıldı.</translation>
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
    <message>
        <source>category.organize</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>category.convert</source>
        <translation>Dönüştür</translation>
    </message>
    <message>
        <source>category.edit</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>category.secure</source>
        <translation>Güvenlik</translation>
    </message>
    <message>
        <source>tool.merge.title</source>
        <translation>PDF birleştir</translation>
    </message>
    <message>
        <source>tool.merge.subtitle</source>
        <translation>Birkaç PDF’yi tek bir belgede birleştirir.</translation>
    </message>
    <message>
        <source>tool.split.title</source>
        <translation>Böl</translation>
    </message>
    <message>
        <source>tool.split.subtitle</source>
        <translation>Sayfaları veya aralıkları yeni belgelere ayırır.</translation>
    </message>
    <message>
        <source>tool.rotate.title</source>
        <translation>Sayfaları döndür</translation>
    </message>
    <message>
        <source>tool.rotate.subtitle</source>
        <translation>Seçilen sayfaları 90 derecelik adımlarla döndürür.</translation>
    </message>
    <message>
        <source>tool.reorder.title</source>
        <translation>Sayfaları yeniden sırala</translation>
    </message>
    <message>
        <source>tool.reorder.subtitle</source>
        <translation>Sayfaların sırasını değiştirir.</translation>
    </message>
    <message>
        <source>tool.crop.title</source>
        <translation>Kırp</translation>
    </message>
    <message>
        <source>tool.crop.subtitle</source>
        <translation>Sayfaların kenar boşluklarını kırpar.</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.title</source>
        <translation>Görüntülerden PDF</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.subtitle</source>
        <translation>Görüntüleri tek bir PDF belgesinde toplar.</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.title</source>
        <translation>PDF’den görüntüler</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.subtitle</source>
        <translation>Her sayfayı PNG veya JPEG görüntüsü olarak dışa aktarır.</translation>
    </message>
    <message>
        <source>tool.extract-text.title</source>
        <translation>Metni çıkar</translation>
    </message>
    <message>
        <source>tool.extract-text.subtitle</source>
        <translation>Belgenin metnini düz metin olarak kaydeder.</translation>
    </message>
    <message>
        <source>tool.page-numbers.title</source>
        <translation>Sayfa numaraları</translation>
    </message>
    <message>
        <source>tool.page-numbers.subtitle</source>
        <translation>Sayfaları seçtiğiniz biçim ve konumda numaralandırır.</translation>
    </message>
    <message>
        <source>tool.header-footer.title</source>
        <translation>Üst bilgi ve alt bilgi</translation>
    </message>
    <message>
        <source>tool.header-footer.subtitle</source>
        <translation>Her sayfanın üstüne veya altına bir metin ekler.</translation>
    </message>
    <message>
        <source>tool.watermark.title</source>
        <translation>Filigran</translation>
    </message>
    <message>
        <source>tool.watermark.subtitle</source>
        <translation>Sayfaların üzerine bir metin basar.</translation>
    </message>
    <message>
        <source>tool.bookmarks.title</source>
        <translation>Yer imleri</translation>
    </message>
    <message>
        <source>tool.bookmarks.subtitle</source>
        <translation>Belgenin yer imlerini oluşturur ve düzenler.</translation>
    </message>
    <message>
        <source>tool.protect.title</source>
        <translation>Parolayla koru</translation>
    </message>
    <message>
        <source>tool.protect.subtitle</source>
        <translation>Belgeyi şifreler ve onunla yapılabilecekleri sınırlar.</translation>
    </message>
    <message>
        <source>tool.unlock.title</source>
        <translation>Parolayı kaldır</translation>
    </message>
    <message>
        <source>tool.unlock.subtitle</source>
        <translation>Açık belgedeki parolayı kaldırır.</translation>
    </message>
    <message>
        <source>tool.compress.title</source>
        <translation>Sıkıştır</translation>
    </message>
    <message>
        <source>tool.compress.subtitle</source>
        <translation>Dosyayı küçültür.</translation>
    </message>
    <message>
        <source>tool.pdf-info.title</source>
        <translation>PDF bilgileri</translation>
    </message>
    <message>
        <source>tool.pdf-info.subtitle</source>
        <translation>Belgenin meta verilerini, yazı tiplerini ve yapısını gösterir.</translation>
    </message>
    <message>
        <source>tool.sanitize.title</source>
        <translation>Belgeyi temizle</translation>
    </message>
    <message>
        <source>tool.sanitize.subtitle</source>
        <translation>Betikleri, otomatik eylemleri ve diğer etkin içeriği kaldırır.</translation>
    </message>
    <message>
        <source>tool.remove-annotations.title</source>
        <translation>Ek açıklamaları kaldır</translation>
    </message>
    <message>
        <source>tool.remove-annotations.subtitle</source>
        <translation>Yorumları, vurguları ve diğer ek açıklamaları siler.</translation>
    </message>
    <message>
        <source>tool.scale-pages.title</source>
        <translation>Sayfaları ölçekle</translation>
    </message>
    <message>
        <source>tool.scale-pages.subtitle</source>
        <translation>Sayfaları başka bir kâğıt boyutuna uydurur.</translation>
    </message>
    <message>
        <source>tool.n-up.title</source>
        <translation>Yaprak başına sayfa</translation>
    </message>
    <message>
        <source>tool.n-up.subtitle</source>
        <translation>Her yaprağa 2, 4 veya daha fazla sayfa yerleştirir.</translation>
    </message>
    <message>
        <source>tool.overlay.title</source>
        <translation>PDF bindir</translation>
    </message>
    <message>
        <source>tool.overlay.subtitle</source>
        <translation>Başka bir PDF’nin sayfalarını bunların üstüne veya altına koyar.</translation>
    </message>
    <message>
        <source>tool.flatten.title</source>
        <translation>Düzleştir</translation>
    </message>
    <message>
        <source>tool.flatten.subtitle</source>
        <translation>Formları ve ek açıklamaları sabit sayfa içeriğine dönüştürür.</translation>
    </message>
    <message>
        <source>tool.split-by-size.title</source>
        <translation>Boyuta göre böl</translation>
    </message>
    <message>
        <source>tool.split-by-size.subtitle</source>
        <translation>Belgeyi belirli bir boyutu aşmayan parçalara ayırır.</translation>
    </message>
    <message>
        <source>tool.add-attachments.title</source>
        <translation>Dosya ekle</translation>
    </message>
    <message>
        <source>tool.add-attachments.subtitle</source>
        <translation>Dosyaları PDF’nin içine gömer.</translation>
    </message>
    <message>
        <source>tool.sign.title</source>
        <translation>Görsel imza</translation>
    </message>
    <message>
        <source>tool.sign.subtitle</source>
        <translation>Bir sayfaya imza görüntüsü yerleştirir.</translation>
    </message>
    <message>
        <source>tool.image-convert.title</source>
        <translation>Görüntüleri dönüştür</translation>
    </message>
    <message>
        <source>tool.image-convert.subtitle</source>
        <translation>PNG, JPEG, WebP veya SVG görüntülerinin biçimini değiştirir.</translation>
    </message>
    <message>
        <source>doc.onlyProtectionRemoved</source>
        <translation>Koruma kaldırıldı; araç değiştirecek başka bir şey bulamadı.</translation>
    </message>
    <message>
        <source>print.noPages</source>
        <translation>Yazdırmak için sayfa seçilmedi.</translation>
    </message>
    <message>
        <source>print.progress</source>
        <translation>Sayfalar yazdırmaya hazırlanıyor…</translation>
    </message>
    <message>
        <source>print.failed</source>
        <translation>Belge yazdırılamadı: %1</translation>
    </message>
    <message>
        <source>doc.add.needsPassword</source>
        <translation>“%1” bir parola gerektiriyor. Önce açıp kilidini kaldırın.</translation>
    </message>
    <message>
        <source>doc.open.notPdf</source>
        <translation>“%1” açılamadı: bir PDF değil ya da hasarlı.</translation>
    </message>
    <message>
        <source>doc.open.unreadable</source>
        <translation>“%1” açılamadı: %2</translation>
    </message>
</context>
</TS>
