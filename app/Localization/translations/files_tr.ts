<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>file.readFailed</source>
        <translation>“%1” okunamadı: %2</translation>
    </message>
    <message>
        <source>file.writeFailed</source>
        <translation>“%1” yazılamadı: %2</translation>
    </message>
    <message>
        <source>file.writeFailedIn</source>
        <translation>“%1” klasörüne yazılamadı: %2</translation>
    </message>
    <message>
        <source>file.failed</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>file.error.permission</source>
        <translation>izin yok</translation>
    </message>
    <message>
        <source>file.error.notFound</source>
        <translation>dosya veya klasör yok</translation>
    </message>
    <message>
        <source>file.error.notFolder</source>
        <translation>yolun bir kısmı klasör değil</translation>
    </message>
    <message>
        <source>file.error.isFolder</source>
        <translation>bu bir klasör</translation>
    </message>
    <message>
        <source>file.error.noSpace</source>
        <translation>disk dolu</translation>
    </message>
    <message>
        <source>file.error.readOnly</source>
        <translation>disk salt okunur</translation>
    </message>
    <message>
        <source>file.error.nameTooLong</source>
        <translation>ad çok uzun</translation>
    </message>
    <message>
        <source>file.error.noFreeName</source>
        <translation>tüm boş adlar kullanılmış</translation>
    </message>
    <message>
        <source>file.error.linkLoop</source>
        <translation>çok fazla sembolik bağlantı</translation>
    </message>
    <message>
        <source>file.error.io</source>
        <translation>disk bir okuma veya yazma hatası bildirdi</translation>
    </message>
    <message>
        <source>file.error.notRestored</source>
        <translation>%1 ve önceki içerik geri yazılamadı (%2): dosya eksik olabilir</translation>
    </message>
    <message>
        <source>file.error.other</source>
        <translation>sistem hatası %1</translation>
    </message>
</context>
</TS>
