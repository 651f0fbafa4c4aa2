<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.noPdf</source>
        <translation>Seçimde PDF dosyası yok.</translation>
    </message>
    <message>
        <source>service.needTwo</source>
        <translation>Birleştirmek için en az iki PDF dosyası seçin.</translation>
    </message>
    <message>
        <source>service.merge.unreadable</source>
        <translation>Şu dosyalar okunamadı: %1</translation>
    </message>
    <message>
        <source>service.merge.filename</source>
        <translation>Birleştirilmiş.pdf</translation>
    </message>
    <message>
        <source>service.suffix.images</source>
        <translation>-görseller</translation>
    </message>
    <message>
        <source>service.readError</source>
        <translation>Dosya okunamadı.</translation>
    </message>
    <message>
        <source>service.error.title</source>
        <translation>Bazı dosyalar işlenemedi</translation>
    </message>
    <message>
        <source>service.compress.doneTitle</source>
        <translation>PDF’yi sıkıştır</translation>
    </message>
    <message>
        <source>service.extractText.doneTitle</source>
        <translation>Metni çıkar</translation>
    </message>
    <message>
        <source>service.pdfToImages.doneTitle</source>
        <translation>PDF’den görsellere</translation>
    </message>
    <message>
        <source>service.merge.doneTitle</source>
        <translation>PDF’leri birleştir</translation>
    </message>
    <message>
        <source>service.unreachable</source>
        <translation>İsteği iletmek için Tessary’ye ulaşılamadı: %1</translation>
    </message>
</context>
</TS>
