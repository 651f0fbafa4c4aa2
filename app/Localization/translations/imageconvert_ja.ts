<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imageConvert.pickTitle</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>imageConvert.dropSubtitle</source>
        <translation>PNG、JPEG、WebP、SVG</translation>
    </message>
    <message>
        <source>Seleccionar archivo</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>オプション</translation>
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
        <translation>不明</translation>
    </message>
    <message>
        <source>imageConvert.unsupported</source>
        <translation>このファイルは変換できる PNG、JPEG、WebP、SVG 画像ではありません。</translation>
    </message>
    <message>
        <source>imageConvert.detected</source>
        <translation>検出: %1 · %2</translation>
    </message>
    <message>
        <source>imageConvert.sameFormatNote</source>
        <translation>画像はすでにこの形式です。再エンコードされます。</translation>
    </message>
    <message>
        <source>imageConvert.target</source>
        <translation>変換先</translation>
    </message>
    <message>
        <source>imageConvert.qualityLabel</source>
        <translation>画質: %1</translation>
    </message>
    <message>
        <source>imageConvert.losslessNote</source>
        <translation>可逆: すべてのピクセルが保たれます。</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleLabel</source>
        <translation>倍率: %1×</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleHint</source>
        <translation>図形は元のサイズに倍率を掛けた大きさでラスタライズされます。</translation>
    </message>
    <message>
        <source>imageConvert.jpegAlphaWarning</source>
        <translation>JPEG は透明に対応していません。透明な部分は白になります。</translation>
    </message>
    <message>
        <source>imageConvert.cta</source>
        <translation>画像を変換</translation>
    </message>
    <message>
        <source>imageConvert.converting</source>
        <translation>変換中…</translation>
    </message>
    <message>
        <source>imageConvert.success</source>
        <translation>%1 を保存しました（%2）。</translation>
    </message>
    <message>
        <source>imageConvert.notAboutThisPdf</source>
        <translation>画像の変換はこの PDF を使いません。専用のウインドウで開きます。</translation>
    </message>
    <message>
        <source>imageConvert.openWindow</source>
        <translation>ウインドウを開く</translation>
    </message>
    <message>
        <source>imageConvert.wouldReplaceSource</source>
        <translation>保存されませんでした: 結果が元の画像を置き換えてしまいます。別の名前を選んでください。</translation>
    </message>
</context>
</TS>
