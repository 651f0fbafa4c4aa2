<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>sign.notQualified</source>
        <translation>这会把你的签名图像放到页面上。它不是基于证书的数字签名，不具备合格签名的法律效力。</translation>
    </message>
    <message>
        <source>sign.pickImage</source>
        <translation>选择签名图像…</translation>
    </message>
    <message>
        <source>sign.changeImage</source>
        <translation>更换图像…</translation>
    </message>
    <message>
        <source>sign.pngHint</source>
        <translation>背景透明的 PNG 图像效果最好。</translation>
    </message>
    <message>
        <source>sign.pageStepper</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>sign.previewLabel</source>
        <translation>签名位置</translation>
    </message>
    <message>
        <source>sign.previewHint</source>
        <translation>拖动矩形或用方向键移动；按住 Shift 每次移动 10 点。</translation>
    </message>
    <message>
        <source>sign.dragHint</source>
        <translation>把矩形拖到签名应放的位置。</translation>
    </message>
    <message>
        <source>sign.widthLabel</source>
        <translation>宽度：%1 pt</translation>
    </message>
    <message>
        <source>sign.rotationWarning</source>
        <translation>此页面旋转了 %1°：签名将按此处显示的页面放置，并保持正向。</translation>
    </message>
    <message>
        <source>sign.cta</source>
        <translation>放置签名</translation>
    </message>
    <message>
        <source>sign.signing</source>
        <translation>正在放置签名…</translation>
    </message>
</context>
</TS>
