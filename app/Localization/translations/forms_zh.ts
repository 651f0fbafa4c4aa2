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
    <message>
        <source>nUp.layout</source>
        <translation>每张页数</translation>
    </message>
    <message>
        <source>nUp.orientation</source>
        <translation>纸张方向</translation>
    </message>
    <message>
        <source>nUp.portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>nUp.landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>nUp.marginStepper</source>
        <translation>边距：%1 pt</translation>
    </message>
    <message>
        <source>nUp.gutterStepper</source>
        <translation>间距：%1 pt</translation>
    </message>
    <message>
        <source>nUp.border</source>
        <translation>每页加边框</translation>
    </message>
    <message>
        <source>common.rebuildWarning</source>
        <translation>文档将被重建：原页面的注释、链接、表单字段和书签不会保留。</translation>
    </message>
    <message>
        <source>nUp.cta</source>
        <translation>排列页面</translation>
    </message>
    <message>
        <source>nUp.processing</source>
        <translation>正在排列…</translation>
    </message>
    <message>
        <source>stepper.decrease</source>
        <translation>减少</translation>
    </message>
    <message>
        <source>stepper.increase</source>
        <translation>增加</translation>
    </message>
    <message numerus="yes">
        <source>nUp.layoutOption</source>
        <translation>
            <numerusform>每张 %1 页</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview</source>
        <translation>
            <numerusform>%1 页 → %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview/%2</source>
        <translation>
            <numerusform>%2 张</numerusform>
        </translation>
    </message>
    <message>
        <source>Ángulo</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Rotar PDF</source>
        <translation>旋转 PDF</translation>
    </message>
    <message>
        <source>Rotando…</source>
        <translation>正在旋转…</translation>
    </message>
    <message>
        <source>Rectángulo en puntos PDF (72pt = 1 pulgada).</source>
        <translation>以 PDF 点为单位的矩形（72pt = 1 英寸）。</translation>
    </message>
    <message>
        <source>También ajustar /MediaBox</source>
        <translation>同时设置 /MediaBox</translation>
    </message>
    <message>
        <source>Recortar PDF</source>
        <translation>裁剪 PDF</translation>
    </message>
    <message>
        <source>Recortando…</source>
        <translation>正在裁剪…</translation>
    </message>
    <message>
        <source>common.percent</source>
        <translation>%1%%</translation>
    </message>
    <message>
        <source>files.unreadable</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>watermark.opacityLabel</source>
        <translation>不透明度：%1</translation>
    </message>
    <message>
        <source>overlay.opacityLabel</source>
        <translation>不透明度：%1</translation>
    </message>
</context>
</TS>
