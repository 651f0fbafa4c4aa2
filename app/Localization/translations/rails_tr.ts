<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Abrir un PDF</source>
        <translation>Bir PDF aç</translation>
    </message>
    <message>
        <source>Aplicar orden</source>
        <translation>Sırayı uygula</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Deshacer el último cambio</source>
        <translation>Son değişikliği geri al</translation>
    </message>
    <message numerus="yes">
        <source>doc.selection.count</source>
        <translation>
            <numerusform>%1 sayfa seçili</numerusform>
        </translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Ana sayfa</translation>
    </message>
    <message>
        <source>outline.empty</source>
        <translation>Bu belgenin ana hattı yok.</translation>
    </message>
    <message>
        <source>page.indicator</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>Quitar selección</source>
        <translation>Seçimi kaldır</translation>
    </message>
    <message>
        <source>rail.mode</source>
        <translation>Kenar çubuğu içeriği</translation>
    </message>
    <message>
        <source>rail.moved</source>
        <translation>Sayfa %1, %2. konuma taşındı</translation>
    </message>
    <message>
        <source>rail.moveDown</source>
        <translation>Aşağı taşı</translation>
    </message>
    <message>
        <source>rail.moveToEnd</source>
        <translation>Sona taşı</translation>
    </message>
    <message>
        <source>rail.moveToStart</source>
        <translation>Başa taşı</translation>
    </message>
    <message>
        <source>rail.moveUp</source>
        <translation>Yukarı taşı</translation>
    </message>
    <message>
        <source>rail.outline</source>
        <translation>Ana hat</translation>
    </message>
    <message>
        <source>rail.pageLabel</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>rail.thumbnails</source>
        <translation>Küçük resimler</translation>
    </message>
    <message>
        <source>tab.a11y.active</source>
        <translation>Etkin sekme</translation>
    </message>
    <message>
        <source>tab.a11y.modified</source>
        <translation>Kaydedilmemiş değişiklikler</translation>
    </message>
    <message>
        <source>tab.all</source>
        <translation>Tüm sekmeler</translation>
    </message>
    <message>
        <source>tab.list</source>
        <translation>Açık belgeler</translation>
    </message>
    <message>
        <source>tab.close</source>
        <translation>Sekmeyi kapat</translation>
    </message>
    <message>
        <source>tab.close.named</source>
        <translation>Kapat: %1</translation>
    </message>
    <message>
        <source>tab.new</source>
        <translation>Yeni sekme</translation>
    </message>
    <message>
        <source>tab.tearOff</source>
        <translation>Yeni pencereye taşı</translation>
    </message>
    <message>
        <source>view.goToPage</source>
        <translation>Sayfaya git</translation>
    </message>
    <message>
        <source>view.zoomField.hint</source>
        <translation>Yüzde olarak yakınlaştırma: bir değer yazıp Enter’a basın</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>Ana sayfaya dön</translation>
    </message>
    <message>
        <source>rail.pageList</source>
        <translation>Sayfa küçük resimleri</translation>
    </message>
</context>
</TS>
