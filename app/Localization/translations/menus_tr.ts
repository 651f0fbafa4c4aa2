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
        <translation>Yeni pencere</translation>
    </message>
    <message>
        <source>Abrir…</source>
        <translation>Aç…</translation>
    </message>
    <message>
        <source>recent.menu</source>
        <translation>Son kullanılanı aç</translation>
    </message>
    <message>
        <source>recent.empty</source>
        <translation>Son kullanılan belge yok</translation>
    </message>
    <message>
        <source>recent.clear</source>
        <translation>Menüyü temizle</translation>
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
        <translation>Tümünü seç</translation>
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
        <translation>Tek sayfa</translation>
    </message>
    <message>
        <source>view.mode.continuous</source>
        <translation>Sürekli</translation>
    </message>
    <message>
        <source>view.mode.twoUp</source>
        <translation>İki sayfa</translation>
    </message>
    <message>
        <source>view.mode.twoUpContinuous</source>
        <translation>İki sayfa sürekli</translation>
    </message>
    <message>
        <source>view.coverPage</source>
        <translation>Kapak sayfası</translation>
    </message>
    <message>
        <source>view.actualSize</source>
        <translation>Gerçek boyut</translation>
    </message>
    <message>
        <source>view.fitWindow</source>
        <translation>Pencereye sığdır</translation>
    </message>
    <message>
        <source>view.firstPage</source>
        <translation>İlk sayfa</translation>
    </message>
    <message>
        <source>view.previousPage</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <source>view.nextPage</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message>
        <source>view.lastPage</source>
        <translation>Son sayfa</translation>
    </message>
    <message>
        <source>view.speak</source>
        <translation>Sesli oku</translation>
    </message>
    <message>
        <source>view.pauseSpeaking</source>
        <translation>Okumayı duraklat</translation>
    </message>
    <message>
        <source>view.resumeSpeaking</source>
        <translation>Okumaya devam et</translation>
    </message>
    <message>
        <source>view.stopSpeaking</source>
        <translation>Okumayı durdur</translation>
    </message>
    <message>
        <source>batch.menuItem</source>
        <translation>Toplu işlem…</translation>
    </message>
    <message>
        <source>certSign.menuItem</source>
        <translation>Sertifikayla imzala…</translation>
    </message>
    <message>
        <source>tab.next</source>
        <translation>Sonraki sekme</translation>
    </message>
    <message>
        <source>tab.previous</source>
        <translation>Önceki sekme</translation>
    </message>
    <message>
        <source>about.menuTitle</source>
        <translation>Tessary hakkında</translation>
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
        <translation>Yine de çık</translation>
    </message>
    <message>
        <source>menu.tools</source>
        <translation>&amp;Araçlar</translation>
    </message>
</context>
</TS>
