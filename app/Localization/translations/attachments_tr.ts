<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message numerus="yes">
        <source>attachments.foundLegend</source>
        <translation>
            <numerusform>%1 ek</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.notEncryptedWarning</source>
        <translation>Ekler şifrelenmez: PDF’yi açan herkes bunları çıkarabilir.</translation>
    </message>
    <message>
        <source>attachments.none</source>
        <translation>Bu PDF’de ek yok.</translation>
    </message>
    <message>
        <source>attachments.extract</source>
        <translation>Çıkar</translation>
    </message>
    <message>
        <source>attachments.extractNamed</source>
        <translation>“%1” ekini çıkar</translation>
    </message>
    <message>
        <source>attachments.sourceNames</source>
        <translation>Belge eki</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotation</source>
        <translation>Ek açıklama</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotationPage</source>
        <translation>%1. sayfadaki ek açıklama</translation>
    </message>
    <message>
        <source>attachments.attachedAs</source>
        <translation>Eklenen ad: %1</translation>
    </message>
    <message numerus="yes">
        <source>attachments.keptCount</source>
        <translation>
            <numerusform>Mevcut %1 ek korundu</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removedList</source>
        <translation>Kaldırılan: %1</translation>
    </message>
    <message>
        <source>attachments.removedBytes</source>
        <translation>Dosya %1 küçüldü.</translation>
    </message>
    <message>
        <source>attachments.grewBytes</source>
        <translation>Yeniden yazılan dosya %1 büyüdü.</translation>
    </message>
    <message>
        <source>attachments.nothingRemoved</source>
        <translation>Hiçbir şey kaldırılmadı: hiçbir ad bir ekle eşleşmedi.</translation>
    </message>
    <message>
        <source>attachments.notFound</source>
        <translation>Bulunamadı: %1</translation>
    </message>
    <message>
        <source>attachments.add</source>
        <translation>Dosya ekle…</translation>
    </message>
    <message>
        <source>attachments.adding</source>
        <translation>Ekleniyor…</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removeSelected</source>
        <translation>
            <numerusform>Seçili %1 eki kaldır</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removing</source>
        <translation>Kaldırılıyor…</translation>
    </message>
    <message>
        <source>attachments.limitsHint</source>
        <translation>Bir seferde en fazla 20 dosya ve toplam 52,4 MB.</translation>
    </message>
    <message>
        <source>attachments.keyboardHint</source>
        <translation>Boşluk bir eki işaretler; Enter onu çıkarır.</translation>
    </message>
</context>
</TS>
