<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>scalePages.currentSizes</source>
        <translation>Geçerli sayfa boyutu</translation>
    </message>
    <message numerus="yes">
        <source>scalePages.mixedSizes</source>
        <translation>
            <numerusform>Farklı boyutlarda %1 sayfa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>scalePages.uniformSize</source>
        <translation>
            <numerusform>%1, tüm %2 sayfa</numerusform>
        </translation>
    </message>
    <message>
        <source>scalePages.landscape</source>
        <translation>yatay</translation>
    </message>
    <message>
        <source>scalePages.target</source>
        <translation>Hedef boyut</translation>
    </message>
    <message>
        <source>scalePages.matchFirst</source>
        <translation>İlk sayfayla aynı</translation>
    </message>
    <message>
        <source>scalePages.stretch</source>
        <translation>Doldurmak için uzat</translation>
    </message>
    <message>
        <source>scalePages.stretchHint</source>
        <translation>Uzatma olmadan her sayfa oranları korunarak eşit ölçeklenir ve ortalanır.</translation>
    </message>
    <message>
        <source>scalePages.cta</source>
        <translation>Sayfaları ölçekle</translation>
    </message>
    <message>
        <source>scalePages.processing</source>
        <translation>Ölçekleniyor…</translation>
    </message>
    <message>
        <source>pageSize.a4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>pageSize.a3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>pageSize.a5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>pageSize.letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>pageSize.legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>pageSize.tabloid</source>
        <translation>Tabloid</translation>
    </message>
    <message>
        <source>flatten.inspect</source>
        <translation>Belgeyi incele</translation>
    </message>
    <message>
        <source>flatten.inspecting</source>
        <translation>İnceleniyor…</translation>
    </message>
    <message>
        <source>flatten.nothing</source>
        <translation>Bu belgede düzleştirilecek form alanı veya ek açıklama yok.</translation>
    </message>
    <message>
        <source>flatten.foundLegend</source>
        <translation>Bu belgede bulunanlar</translation>
    </message>
    <message numerus="yes">
        <source>flatten.forms</source>
        <translation>
            <numerusform>%1 form alanı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.annotations</source>
        <translation>
            <numerusform>%1 ek açıklama</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.linksKeptHint</source>
        <translation>Bağlantılar korunur ve düzleştirmeden sonra da çalışır.</translation>
    </message>
    <message>
        <source>flatten.irreversible</source>
        <translation>Kaydedildikten sonra düzleştirilen alanlar ve ek açıklamalar artık düzenlenemez.</translation>
    </message>
    <message>
        <source>flatten.cta</source>
        <translation>Düzleştir</translation>
    </message>
    <message>
        <source>flatten.flattening</source>
        <translation>Düzleştiriliyor…</translation>
    </message>
    <message>
        <source>flatten.xfaWarning</source>
        <translation>Bu belge, düzleştirmenin dokunmadığı bir XFA formu içeriyor.</translation>
    </message>
    <message numerus="yes">
        <source>flatten.skippedWarning</source>
        <translation>
            <numerusform>%1 alanın görünümü yoktu ve düzleştirilmedi.</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.skippedList</source>
        <translation>Düzleştirilmeyenler: %1</translation>
    </message>
    <message numerus="yes">
        <source>flatten.noAppearance</source>
        <translation>
            <numerusform>Görünümü olmayan %1 ek açıklama kaldırıldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.linksKept</source>
        <translation>
            <numerusform>%1 bağlantı korundu.</numerusform>
        </translation>
    </message>
    <message>
        <source>overlay.pickOverlay</source>
        <translation>Bindirilecek PDF’yi seç…</translation>
    </message>
    <message>
        <source>overlay.changeOverlay</source>
        <translation>Başka PDF seç…</translation>
    </message>
    <message>
        <source>overlay.pickHint</source>
        <translation>Sayfaları bu belgenin üzerine çizilecek bir PDF açar.</translation>
    </message>
    <message>
        <source>overlay.overlayFile</source>
        <translation>Bindirme: %1</translation>
    </message>
    <message>
        <source>overlay.mode</source>
        <translation>Sayfalar</translation>
    </message>
    <message>
        <source>overlay.modeRepeat</source>
        <translation>Tekrarla</translation>
    </message>
    <message>
        <source>overlay.modeSequential</source>
        <translation>Sırayla</translation>
    </message>
    <message>
        <source>overlay.modeRepeatHint</source>
        <translation>Bindirmenin ilk sayfası her sayfaya çizilir.</translation>
    </message>
    <message>
        <source>overlay.modeSequentialHint</source>
        <translation>Bindirmenin 1. sayfası 1. sayfaya, 2. sayfası 2. sayfaya gider; bu, kısa olan belge bitene kadar sürer.</translation>
    </message>
    <message>
        <source>overlay.position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>overlay.positionCenter</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>overlay.positionTopLeft</source>
        <translation>Sol üst</translation>
    </message>
    <message>
        <source>overlay.positionTopRight</source>
        <translation>Sağ üst</translation>
    </message>
    <message>
        <source>overlay.positionBottomLeft</source>
        <translation>Sol alt</translation>
    </message>
    <message>
        <source>overlay.positionBottomRight</source>
        <translation>Sağ alt</translation>
    </message>
    <message>
        <source>overlay.scaleToFit</source>
        <translation>Sayfaya sığdır</translation>
    </message>
    <message>
        <source>overlay.behind</source>
        <translation>İçeriğin arkasına yerleştir</translation>
    </message>
    <message>
        <source>overlay.behindWarning</source>
        <translation>İçeriğin arkasında, bindirme sayfanın opak arka planı olan her yerde gizlenir; taranmış sayfalarda olduğu gibi.</translation>
    </message>
    <message>
        <source>overlay.cta</source>
        <translation>PDF’yi bindir</translation>
    </message>
    <message>
        <source>overlay.processing</source>
        <translation>Bindiriliyor…</translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch</source>
        <translation>
            <numerusform>%2 yalnızca %1 tanesine bindirme yapıldı; %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%2</source>
        <translation>
            <numerusform>%2 sayfanın</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%3</source>
        <translation>
            <numerusform>bindirme PDF’sinde %3 sayfa var</numerusform>
        </translation>
    </message>
</context>
</TS>
