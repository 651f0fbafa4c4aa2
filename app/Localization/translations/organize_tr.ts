<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Añadir PDF(s)…</source>
        <translation>PDF ekle…</translation>
    </message>
    <message>
        <source>Abre un selector de ficheros y los une al documento abierto (o crea uno nuevo si no hay ninguno).</source>
        <translation>Bir dosya seçici açar ve dosyaları açık belgeyle birleştirir (açık belge yoksa yeni bir belge oluşturur).</translation>
    </message>
    <message>
        <source>Extraer páginas seleccionadas</source>
        <translation>Seçili sayfaları çıkar</translation>
    </message>
    <message>
        <source>Exporta las páginas marcadas en el rail de miniaturas a un PDF nuevo.</source>
        <translation>Küçük resim çubuğunda işaretlenen sayfaları yeni bir PDF’ye aktarır.</translation>
    </message>
    <message>
        <source>Borrar páginas seleccionadas</source>
        <translation>Seçili sayfaları sil</translation>
    </message>
    <message>
        <source>Elimina del documento abierto las páginas marcadas en el rail de miniaturas.</source>
        <translation>Küçük resim çubuğunda işaretlenen sayfaları açık belgeden kaldırır.</translation>
    </message>
    <message>
        <source>reorder.dragHint</source>
        <translation>Sayfaların sırasını değiştirmek için yan çubuktaki küçük resimleri sürükleyin.</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Sayfa</translation>
    </message>
    <message>
        <source>bookmarks.removeEntry</source>
        <translation>Yer imini kaldır</translation>
    </message>
    <message>
        <source>+ Añadir marcador</source>
        <translation>+ Yer imi ekle</translation>
    </message>
    <message numerus="yes">
        <source>bookmarks.invalidPages</source>
        <translation>
            <numerusform>%1 yer iminin sayfası geçersiz veya başlığı yok.</numerusform>
        </translation>
    </message>
    <message>
        <source>Añadir marcadores</source>
        <translation>Yer imlerini ekle</translation>
    </message>
    <message>
        <source>Añadiendo…</source>
        <translation>Ekleniyor…</translation>
    </message>
    <message>
        <source>Capítulo 1</source>
        <translation>Bölüm 1</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Yeni</translation>
    </message>
</context>
</TS>
