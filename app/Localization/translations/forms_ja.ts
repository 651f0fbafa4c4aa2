<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>compress.images.toggle</source>
        <translation>写真の解像度も下げる</translation>
    </message>
    <message>
        <source>compress.images.resolution</source>
        <translation>解像度: %1 dpi</translation>
    </message>
    <message>
        <source>compress.images.hint</source>
        <translation>これより高い解像度の写真は JPEG で再圧縮されます。テキストとベクター画像は変わりません。</translation>
    </message>
    <message>
        <source>Comprimir PDF</source>
        <translation>PDF を圧縮</translation>
    </message>
    <message>
        <source>common.applying</source>
        <translation>適用中…</translation>
    </message>
</context>
</TS>
