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
        <translation>PDF'yi sıkıştır</translation>
    </message>
    <message>
        <source>common.applying</source>
        <translation>Uygulanıyor…</translation>
    </message>
</context>
</TS>
