<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Amarillo</source>
        <translation>Sarı</translation>
    </message>
    <message>
        <source>annotate.selected.hint</source>
        <translation>Ek açıklama seçildi: taşımak için sürükleyin, silmek için Delete tuşuna basın.</translation>
    </message>
    <message>
        <source>Anotación eliminada.</source>
        <translation>Ek açıklama silindi.</translation>
    </message>
    <message>
        <source>Anotación movida.</source>
        <translation>Ek açıklama taşındı.</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Dibujar</source>
        <translation>Çiz</translation>
    </message>
    <message>
        <source>Hecho</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>link.open.confirm</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>link.open.message</source>
        <translation>%1 varsayılan uygulamada açılacak.</translation>
    </message>
    <message>
        <source>link.open.title</source>
        <translation>Bağlantı açılsın mı?</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Nueva nota</source>
        <translation>Yeni not</translation>
    </message>
    <message>
        <source>Resaltar</source>
        <translation>Vurgula</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Rosa</source>
        <translation>Pembe</translation>
    </message>
    <message>
        <source>Salir del modo anotación</source>
        <translation>Ek açıklama modundan çık</translation>
    </message>
    <message>
        <source>search.counter</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>search.findNext</source>
        <translation>Sonraki eşleşme</translation>
    </message>
    <message>
        <source>search.findPrevious</source>
        <translation>Önceki eşleşme</translation>
    </message>
    <message>
        <source>search.noResults</source>
        <translation>Sonuç yok</translation>
    </message>
    <message>
        <source>search.placeholder</source>
        <translation>Belgede ara</translation>
    </message>
    <message>
        <source>Subrayar</source>
        <translation>Altını çiz</translation>
    </message>
    <message>
        <source>Tachar</source>
        <translation>Üstünü çiz</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>viewer.pagesArea</source>
        <translation>Belge sayfaları</translation>
    </message>
    <message numerus="yes">
        <source>search.searching</source>
        <translation>
            <numerusform>Aranıyor… %1 bulundu</numerusform>
        </translation>
    </message>
    <message>
        <source>viewer.pageUndrawable</source>
        <translation>Bu sayfa gösterilemiyor: çizilmesi, bir sayfaya izin verilenden daha fazla bellek gerektirir.</translation>
    </message>
</context>
</TS>
