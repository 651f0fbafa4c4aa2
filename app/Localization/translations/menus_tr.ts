<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>menu.file</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>menu.edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>menu.view</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>menu.window</source>
        <translation>&amp;Pencere</translation>
    </message>
    <message>
        <source>menu.help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>menu.newWindow</source>
        <translation>Yeni Pencere</translation>
    </message>
    <message>
        <source>Abrir…</source>
        <translation>Aç…</translation>
    </message>
    <message>
        <source>recent.menu</source>
        <translation>Son Kullanılanı Aç</translation>
    </message>
    <message>
        <source>recent.empty</source>
        <translation>Son kullanılan belge yok</translation>
    </message>
    <message>
        <source>recent.clear</source>
        <translation>Menüyü Temizle</translation>
    </message>
    <message>
        <source>menu.quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>menu.redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>menu.cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>menu.copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>menu.paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>menu.selectAll</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>search.find</source>
        <translation>Bul…</translation>
    </message>
    <message>
        <source>menu.settings</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>view.mode.singlePage</source>
        <translation>Tek Sayfa</translation>
    </message>
    <message>
        <source>view.mode.continuous</source>
        <translation>Sürekli</translation>
    </message>
    <message>
        <source>view.mode.twoUp</source>
        <translation>İki Sayfa</translation>
    </message>
    <message>
        <source>view.mode.twoUpContinuous</source>
        <translation>İki Sayfa Sürekli</translation>
    </message>
    <message>
        <source>view.coverPage</source>
        <translation>Kapak Sayfası</translation>
    </message>
    <message>
        <source>view.actualSize</source>
        <translation>Gerçek Boyut</translation>
    </message>
    <message>
        <source>view.fitWindow</source>
        <translation>Pencereye Sığdır</translation>
    </message>
    <message>
        <source>view.firstPage</source>
        <translation>İlk Sayfa</translation>
    </message>
    <message>
        <source>view.previousPage</source>
        <translation>Önceki Sayfa</translation>
    </message>
    <message>
        <source>view.nextPage</source>
        <translation>Sonraki Sayfa</translation>
    </message>
    <message>
        <source>view.lastPage</source>
        <translation>Son Sayfa</translation>
    </message>
    <message>
        <source>view.speak</source>
        <translation>Sesli Oku</translation>
    </message>
    <message>
        <source>view.pauseSpeaking</source>
        <translation>Okumayı Duraklat</translation>
    </message>
    <message>
        <source>view.resumeSpeaking</source>
        <translation>Okumaya Devam Et</translation>
    </message>
    <message>
        <source>view.stopSpeaking</source>
        <translation>Okumayı Durdur</translation>
    </message>
    <message>
        <source>batch.menuItem</source>
        <translation>Toplu İşlem…</translation>
    </message>
    <message>
        <source>certSign.menuItem</source>
        <translation>Sertifikayla İmzala…</translation>
    </message>
    <message>
        <source>tab.next</source>
        <translation>Sonraki Sekme</translation>
    </message>
    <message>
        <source>tab.previous</source>
        <translation>Önceki Sekme</translation>
    </message>
    <message>
        <source>about.menuTitle</source>
        <translation>Tessary Hakkında</translation>
    </message>
    <message>
        <source>quit.batchRunning.title</source>
        <translation>Bir toplu işlem sürüyor</translation>
    </message>
    <message>
        <source>quit.batchRunning.message</source>
        <translation>Şimdi çıkarsanız kalan dosyalar işlenmeyecek.</translation>
    </message>
    <message>
        <source>quit.batchRunning.quit</source>
        <translation>Yine de Çık</translation>
    </message>
    <message>
        <source>menu.tools</source>
        <translation>&amp;Araçlar</translation>
    </message>
</context>
</TS>
