<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imageConvert.pickTitle</source>
        <translation>选择图像</translation>
    </message>
    <message>
        <source>imageConvert.dropSubtitle</source>
        <translation>PNG、JPEG、WebP 或 SVG</translation>
    </message>
    <message>
        <source>Seleccionar archivo</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>imageConvert.formatPng</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>imageConvert.formatJpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>imageConvert.formatWebp</source>
        <translation>WebP</translation>
    </message>
    <message>
        <source>imageConvert.formatSvg</source>
        <translation>SVG</translation>
    </message>
    <message>
        <source>imageConvert.formatUnknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>imageConvert.unsupported</source>
        <translation>此文件不是可转换的 PNG、JPEG、WebP 或 SVG 图像。</translation>
    </message>
    <message>
        <source>imageConvert.detected</source>
        <translation>已检测：%1 · %2</translation>
    </message>
    <message>
        <source>imageConvert.sameFormatNote</source>
        <translation>图像已是此格式：将重新编码。</translation>
    </message>
    <message>
        <source>imageConvert.target</source>
        <translation>转换为</translation>
    </message>
    <message>
        <source>imageConvert.qualityLabel</source>
        <translation>质量：%1</translation>
    </message>
    <message>
        <source>imageConvert.losslessNote</source>
        <translation>无损：保留所有像素。</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleLabel</source>
        <translation>缩放：%1×</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleHint</source>
        <translation>图形按其尺寸乘以缩放比例进行栅格化。</translation>
    </message>
    <message>
        <source>imageConvert.jpegAlphaWarning</source>
        <translation>JPEG 不支持透明：透明区域将变为白色。</translation>
    </message>
    <message>
        <source>imageConvert.cta</source>
        <translation>转换图像</translation>
    </message>
    <message>
        <source>imageConvert.converting</source>
        <translation>正在转换…</translation>
    </message>
    <message>
        <source>imageConvert.success</source>
        <translation>已保存 %1（%2）。</translation>
    </message>
    <message>
        <source>imageConvert.notAboutThisPdf</source>
        <translation>图像转换不使用此 PDF：它在单独的窗口中打开。</translation>
    </message>
    <message>
        <source>imageConvert.openWindow</source>
        <translation>打开窗口</translation>
    </message>
    <message>
        <source>imageConvert.wouldReplaceSource</source>
        <translation>未保存：结果将替换原始图像。请选择其他名称。</translation>
    </message>
</context>
</TS>
