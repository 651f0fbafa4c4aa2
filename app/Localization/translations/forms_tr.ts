<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>compress.images.toggle</source>
        <translation>Fotoğrafların çözünürlüğünü de düşür</translation>
    </message>
    <message>
        <source>compress.images.resolution</source>
        <translation>Çözünürlük: %1 dpi</translation>
    </message>
    <message>
        <source>compress.images.hint</source>
        <translation>Daha yüksek çözünürlüklü fotoğraflar JPEG olarak yeniden sıkıştırılır. Metin ve vektör grafikler değişmez.</translation>
    </message>
    <message>
        <source>Comprimir PDF</source>
        <translation>PDF’yi sıkıştır</translation>
    </message>
    <message>
        <source>common.applying</source>
        <translation>Uygulanıyor…</translation>
    </message>
    <message>
        <source>nUp.layout</source>
        <translation>Yaprak başına sayfa</translation>
    </message>
    <message>
        <source>nUp.orientation</source>
        <translation>Yaprak yönü</translation>
    </message>
    <message>
        <source>nUp.portrait</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>nUp.landscape</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>nUp.marginStepper</source>
        <translation>Kenar boşluğu: %1 pt</translation>
    </message>
    <message>
        <source>nUp.gutterStepper</source>
        <translation>Aralık: %1 pt</translation>
    </message>
    <message>
        <source>nUp.border</source>
        <translation>Her sayfanın çevresinde kenarlık</translation>
    </message>
    <message>
        <source>common.rebuildWarning</source>
        <translation>Belge yeniden oluşturulur: özgün sayfaların ek açıklamaları, bağlantıları, form alanları ve yer imleri korunmaz.</translation>
    </message>
    <message>
        <source>nUp.cta</source>
        <translation>Sayfaları yerleştir</translation>
    </message>
    <message>
        <source>nUp.processing</source>
        <translation>Yerleştiriliyor…</translation>
    </message>
    <message>
        <source>stepper.decrease</source>
        <translation>Azalt</translation>
    </message>
    <message>
        <source>stepper.increase</source>
        <translation>Artır</translation>
    </message>
    <message numerus="yes">
        <source>nUp.layoutOption</source>
        <translation>
            <numerusform>Yaprak başına %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview</source>
        <translation>
            <numerusform>%1 sayfa → %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview/%2</source>
        <translation>
            <numerusform>%2 yaprak</numerusform>
        </translation>
    </message>
    <message>
        <source>Ángulo</source>
        <translation>Açı</translation>
    </message>
    <message>
        <source>Rotar PDF</source>
        <translation>PDF’yi döndür</translation>
    </message>
    <message>
        <source>Rotando…</source>
        <translation>Döndürülüyor…</translation>
    </message>
    <message>
        <source>Rectángulo en puntos PDF (72pt = 1 pulgada).</source>
        <translation>PDF noktası cinsinden dikdörtgen (72 pt = 1 inç).</translation>
    </message>
    <message>
        <source>También ajustar /MediaBox</source>
        <translation>/MediaBox’ı da ayarla</translation>
    </message>
    <message>
        <source>Recortar PDF</source>
        <translation>PDF’yi kırp</translation>
    </message>
    <message>
        <source>Recortando…</source>
        <translation>Kırpılıyor…</translation>
    </message>
    <message>
        <source>common.percent</source>
        <translation>%%%1</translation>
    </message>
    <message>
        <source>files.unreadable</source>
        <translation>Okunamadı: %1</translation>
    </message>
    <message>
        <source>watermark.opacityLabel</source>
        <translation>Opaklık: %1</translation>
    </message>
    <message>
        <source>overlay.opacityLabel</source>
        <translation>Opaklık: %1</translation>
    </message>
</context>
</TS>
