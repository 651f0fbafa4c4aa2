<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>compress.images.toggle</source>
        <translation>同时降低照片分辨率</translation>
    </message>
    <message>
        <source>compress.images.resolution</source>
        <translation>分辨率：%1 dpi</translation>
    </message>
    <message>
        <source>compress.images.hint</source>
        <translation>分辨率更高的照片会重新压缩为 JPEG。文字和矢量图形保持不变。</translation>
    </message>
    <message>
        <source>Comprimir PDF</source>
        <translation>压缩 PDF</translation>
    </message>
    <message>
        <source>common.applying</source>
        <translation>正在应用…</translation>
    </message>
</context>
</TS>
