<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imagesToPdf.mode.picker</source>
        <translation>Görüntülerin kullanımı</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.append</source>
        <translation>Buna ekle</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.newDocument</source>
        <translation>Yeni belge</translation>
    </message>
    <message>
        <source>imagesToPdf.action.append</source>
        <translation>Görüntüleri PDF’ye ekle…</translation>
    </message>
    <message>
        <source>imagesToPdf.action.new</source>
        <translation>Yeni PDF oluştur…</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.append</source>
        <translation>JPEG veya PNG görüntüleri seçin: bu belgenin sonuna sayfa olarak eklenirler.</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.new</source>
        <translation>JPEG veya PNG görüntüleri seçin: her görüntü için bir sayfa içeren yeni bir belge oluşturulur.</translation>
    </message>
    <message>
        <source>pdfToImages.resolutionStepper</source>
        <translation>Çözünürlük: %1 dpi</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Se te pedirá elegir una carpeta de destino.</source>
        <translation>Bir hedef klasör seçmeniz istenecek.</translation>
    </message>
    <message>
        <source>Exportar imágenes…</source>
        <translation>Görüntüleri dışa aktar…</translation>
    </message>
    <message>
        <source>Renderizando…</source>
        <translation>İşleniyor…</translation>
    </message>
    <message>
        <source>Extraer texto</source>
        <translation>Metni çıkar</translation>
    </message>
    <message>
        <source>Extrayendo…</source>
        <translation>Çıkarılıyor…</translation>
    </message>
    <message>
        <source>Guardar como .txt…</source>
        <translation>.txt olarak kaydet…</translation>
    </message>
    <message>
        <source>extractText.resultLabel</source>
        <translation>Çıkarılan metin</translation>
    </message>
    <message>
        <source>splitBySize.maxSize</source>
        <translation>Parça başına en büyük boyut: %1 MB</translation>
    </message>
    <message>
        <source>splitBySize.maxSizeHint</source>
        <translation>Her parça ardışık sayfaları içerir ve bu boyutun altında kalır. Tek başına bu boyutu aşan bir sayfa kendi parçasına konur.</translation>
    </message>
    <message>
        <source>splitBySize.keepsOriginal</source>
        <translation>Açık belge değişmez: parçalar yeni dosyalar olarak kaydedilir.</translation>
    </message>
    <message>
        <source>splitBySize.calculate</source>
        <translation>Parçaları hesapla</translation>
    </message>
    <message>
        <source>splitBySize.calculating</source>
        <translation>Hesaplanıyor…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.save</source>
        <translation>
            <numerusform>%1 parçayı kaydet…</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.saving</source>
        <translation>Parçalar kaydediliyor…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary</source>
        <translation>
            <numerusform>%1 parça · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary/%2</source>
        <translation>
            <numerusform>toplam %2 sayfa</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.limitLine</source>
        <translation>Parça başına sınır: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedWarning</source>
        <translation>Tek başına sınırı aşan sayfalar: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedHint</source>
        <translation>Bu sayfalar sınırdan büyük kendi parçalarına konur. Belgeyi önce sıkıştırmak onları küçültebilir.</translation>
    </message>
    <message>
        <source>splitBySize.partSingle</source>
        <translation>Sayfa %1</translation>
    </message>
    <message>
        <source>splitBySize.partRange</source>
        <translation>Sayfalar %1–%2</translation>
    </message>
    <message>
        <source>splitBySize.partsList</source>
        <translation>Parçalar</translation>
    </message>
    <message>
        <source>pdfToImages.savedInFolder</source>
        <translation>Görüntüler “%1” klasörüne kaydedilecek.</translation>
    </message>
</context>
</TS>
