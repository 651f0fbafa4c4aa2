<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir PDF…</source>
        <translation>PDF aç…</translation>
    </message>
    <message>
        <source>batch.subtitle</source>
        <translation>Bir ön ayarı aynı anda birçok dosyaya uygulayın</translation>
    </message>
    <message>
        <source>batch.title</source>
        <translation>Toplu işlem</translation>
    </message>
    <message>
        <source>certSign.cardSubtitle</source>
        <translation>Bir PDF’yi dijital sertifikayla imzalayın (PAdES)</translation>
    </message>
    <message>
        <source>certSign.title</source>
        <translation>Sertifikayla imzala</translation>
    </message>
    <message>
        <source>home.drop.hint</source>
        <translation>Bir PDF’yi buraya bırakın veya açın</translation>
    </message>
    <message>
        <source>home.local.badge</source>
        <translation>Tamamen yerel · ağ yok</translation>
    </message>
    <message>
        <source>home.recent.open</source>
        <translation>“%1” dosyasını aç</translation>
    </message>
    <message>
        <source>home.recents.title</source>
        <translation>Son dosyalar</translation>
    </message>
    <message>
        <source>home.tagline</source>
        <translation>Bilgisayarınızda, çevrimdışı çalışan PDF araçları.</translation>
    </message>
    <message>
        <source>Rota, une, protege y transforma tu PDF sin que salga de tu Mac.</source>
        <translation>PDF’nizi döndürün, birleştirin, koruyun ve dönüştürün; dosya bilgisayarınızdan hiç çıkmaz.</translation>
    </message>
    <message>
        <source>watch.cardSubtitle</source>
        <translation>Bir klasördeki her yeni PDF’yi otomatik olarak işleyin</translation>
    </message>
    <message>
        <source>watch.title</source>
        <translation>İzlenen klasörler</translation>
    </message>
</context>
</TS>
