<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imageConvert.pickTitle</source>
        <translation>Bir görüntü seçin</translation>
    </message>
    <message>
        <source>imageConvert.dropSubtitle</source>
        <translation>PNG, JPEG, WebP veya SVG</translation>
    </message>
    <message>
        <source>Seleccionar archivo</source>
        <translation>Dosya seç</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>imageConvert.formatPng</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>imageConvert.formatJpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>imageConvert.formatWebp</source>
        <translation>WebP</translation>
    </message>
    <message>
        <source>imageConvert.formatSvg</source>
        <translation>SVG</translation>
    </message>
    <message>
        <source>imageConvert.formatUnknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>imageConvert.unsupported</source>
        <translation>Bu dosya dönüştürülebilecek bir PNG, JPEG, WebP veya SVG görüntüsü değil.</translation>
    </message>
    <message>
        <source>imageConvert.detected</source>
        <translation>Algılandı: %1 · %2</translation>
    </message>
    <message>
        <source>imageConvert.sameFormatNote</source>
        <translation>Görüntü zaten bu biçimde: yeniden kodlanacak.</translation>
    </message>
    <message>
        <source>imageConvert.target</source>
        <translation>Dönüştürülecek biçim</translation>
    </message>
    <message>
        <source>imageConvert.qualityLabel</source>
        <translation>Kalite: %1</translation>
    </message>
    <message>
        <source>imageConvert.losslessNote</source>
        <translation>Kayıpsız: tüm pikseller korunur.</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleLabel</source>
        <translation>Ölçek: %1×</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleHint</source>
        <translation>Çizim, boyutunun ölçekle çarpımı kadar rasterleştirilir.</translation>
    </message>
    <message>
        <source>imageConvert.jpegAlphaWarning</source>
        <translation>JPEG saydamlığı desteklemez: saydam alanlar beyaz olur.</translation>
    </message>
    <message>
        <source>imageConvert.cta</source>
        <translation>Görüntüyü dönüştür</translation>
    </message>
    <message>
        <source>imageConvert.converting</source>
        <translation>Dönüştürülüyor…</translation>
    </message>
    <message>
        <source>imageConvert.success</source>
        <translation>%1 kaydedildi (%2).</translation>
    </message>
    <message>
        <source>imageConvert.notAboutThisPdf</source>
        <translation>Görüntü dönüştürme bu PDF’yi kullanmaz: kendi penceresinde açılır.</translation>
    </message>
    <message>
        <source>imageConvert.openWindow</source>
        <translation>Pencereyi aç</translation>
    </message>
    <message>
        <source>imageConvert.wouldReplaceSource</source>
        <translation>Kaydedilmedi: sonuç özgün görüntünün yerine geçerdi. Başka bir ad seçin.</translation>
    </message>
</context>
</TS>
