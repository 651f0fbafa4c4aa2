<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>pdfInfo.inspect</source>
        <translation>PDF’yi incele</translation>
    </message>
    <message>
        <source>pdfInfo.inspecting</source>
        <translation>İnceleniyor…</translation>
    </message>
    <message>
        <source>pdfInfo.version</source>
        <translation>PDF sürümü</translation>
    </message>
    <message>
        <source>pdfInfo.pages</source>
        <translation>Sayfalar</translation>
    </message>
    <message>
        <source>pdfInfo.fileSize</source>
        <translation>Dosya boyutu</translation>
    </message>
    <message>
        <source>pdfInfo.pageSize</source>
        <translation>Sayfa boyutu</translation>
    </message>
    <message>
        <source>pdfInfo.encrypted</source>
        <translation>Parola korumalı</translation>
    </message>
    <message>
        <source>pdfInfo.formFields</source>
        <translation>Form alanları: %1</translation>
    </message>
    <message>
        <source>pdfInfo.annotations</source>
        <translation>Ek açıklamalar: %1</translation>
    </message>
    <message>
        <source>pdfInfo.attachments</source>
        <translation>Ekler (%1)</translation>
    </message>
    <message>
        <source>pdfInfo.xmp</source>
        <translation>XMP meta verileri</translation>
    </message>
    <message>
        <source>pdfInfo.activeContentWarning</source>
        <translation>JavaScript veya otomatik bir eylem içeriyor</translation>
    </message>
    <message>
        <source>pdfInfo.noMetadata</source>
        <translation>Belge bilgisi meta verisi yok.</translation>
    </message>
    <message>
        <source>pdfInfo.metadataCaption</source>
        <translation>Belge bilgileri</translation>
    </message>
    <message>
        <source>pdfInfo.fieldTitle</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>pdfInfo.fieldAuthor</source>
        <translation>Yazar</translation>
    </message>
    <message>
        <source>pdfInfo.fieldSubject</source>
        <translation>Konu</translation>
    </message>
    <message>
        <source>pdfInfo.fieldKeywords</source>
        <translation>Anahtar sözcükler</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreator</source>
        <translation>Oluşturan uygulama</translation>
    </message>
    <message>
        <source>pdfInfo.fieldProducer</source>
        <translation>PDF üreticisi</translation>
    </message>
    <message>
        <source>pdfInfo.fieldDates</source>
        <translation>Oluşturma ve değiştirme tarihleri</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreated</source>
        <translation>Oluşturulma</translation>
    </message>
    <message>
        <source>pdfInfo.fieldModified</source>
        <translation>Değiştirilme</translation>
    </message>
    <message>
        <source>pdfInfo.stripLegend</source>
        <translation>Kaldırılacak meta veriler</translation>
    </message>
    <message>
        <source>pdfInfo.annotationAuthors</source>
        <translation>Ek açıklama yazarları</translation>
    </message>
    <message>
        <source>pdfInfo.cta</source>
        <translation>Meta verileri kaldır</translation>
    </message>
    <message>
        <source>pdfInfo.stripping</source>
        <translation>Meta veriler kaldırılıyor…</translation>
    </message>
    <message>
        <source>pdfInfo.stripHint</source>
        <translation>Sayfalar değişmez. Geri al meta verileri geri getirir.</translation>
    </message>
    <message>
        <source>sanitize.inspect</source>
        <translation>Etkin içeriği incele</translation>
    </message>
    <message>
        <source>sanitize.inspecting</source>
        <translation>İnceleniyor…</translation>
    </message>
    <message>
        <source>sanitize.clean</source>
        <translation>Etkin içerik yok: belge temiz.</translation>
    </message>
    <message>
        <source>sanitize.foundLegend</source>
        <translation>Bulunanlar</translation>
    </message>
    <message>
        <source>sanitize.javaScript</source>
        <translation>JavaScript eylemleri: %1</translation>
    </message>
    <message>
        <source>sanitize.openAction</source>
        <translation>Açılışta çalışan eylemler: %1</translation>
    </message>
    <message>
        <source>sanitize.pageActions</source>
        <translation>Sayfa eylemleri: %1</translation>
    </message>
    <message>
        <source>sanitize.annotationActions</source>
        <translation>Ek açıklama ve alan eylemleri: %1</translation>
    </message>
    <message>
        <source>sanitize.launch</source>
        <translation>Program başlatan eylemler: %1</translation>
    </message>
    <message>
        <source>sanitize.submit</source>
        <translation>Form gönderimleri: %1</translation>
    </message>
    <message>
        <source>sanitize.xfa</source>
        <translation>XFA formları: %1</translation>
    </message>
    <message>
        <source>sanitize.other</source>
        <translation>Diğer eylemler: %1</translation>
    </message>
    <message>
        <source>sanitize.embeddedFiles</source>
        <translation>Gömülü dosyalar: %1</translation>
    </message>
    <message>
        <source>sanitize.keepAttachments</source>
        <translation>Gömülü dosyaları koru</translation>
    </message>
    <message>
        <source>sanitize.attachmentsWarning</source>
        <translation>Gömülü bir dosya program dahil her şeyi içerebilir. Yalnızca kaynağına güveniyorsanız koruyun.</translation>
    </message>
    <message>
        <source>sanitize.cta</source>
        <translation>Etkin içeriği kaldır</translation>
    </message>
    <message>
        <source>sanitize.cleaning</source>
        <translation>Temizleniyor…</translation>
    </message>
    <message>
        <source>sanitize.hint</source>
        <translation>Betikler ve eylemler kaldırılır; sayfaların içeriği kalır. Geri al her şeyi geri getirir.</translation>
    </message>
    <message>
        <source>removeAnnotations.inspect</source>
        <translation>Ek açıklamaları say</translation>
    </message>
    <message>
        <source>removeAnnotations.inspecting</source>
        <translation>Sayılıyor…</translation>
    </message>
    <message>
        <source>removeAnnotations.none</source>
        <translation>Kaldırılabilecek ek açıklama yok.</translation>
    </message>
    <message>
        <source>removeAnnotations.legend</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>removeAnnotations.comments</source>
        <translation>Yorumlar ve notlar (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.marks</source>
        <translation>Vurgular ve işaretler (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.stamps</source>
        <translation>Damgalar (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.links</source>
        <translation>Bağlantılar (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.linksWarning</source>
        <translation>Sayfalardaki bağlantılar, içindekiler tablosundakiler de dahil, çalışmaz hâle gelir.</translation>
    </message>
    <message>
        <source>removeAnnotations.cta</source>
        <translation>Ek açıklamaları kaldır</translation>
    </message>
    <message>
        <source>removeAnnotations.removing</source>
        <translation>Ek açıklamalar kaldırılıyor…</translation>
    </message>
    <message>
        <source>removeAnnotations.widgets</source>
        <translation>Korunan form alanları: %1</translation>
    </message>
    <message>
        <source>removeAnnotations.other</source>
        <translation>Korunan diğer ek açıklamalar: %1</translation>
    </message>
</context>
</TS>
