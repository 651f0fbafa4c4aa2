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
    <message>
        <source>nUp.layout</source>
        <translation>1 枚あたりのページ数</translation>
    </message>
    <message>
        <source>nUp.orientation</source>
        <translation>用紙の向き</translation>
    </message>
    <message>
        <source>nUp.portrait</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>nUp.landscape</source>
        <translation>横</translation>
    </message>
    <message>
        <source>nUp.marginStepper</source>
        <translation>余白: %1 pt</translation>
    </message>
    <message>
        <source>nUp.gutterStepper</source>
        <translation>間隔: %1 pt</translation>
    </message>
    <message>
        <source>nUp.border</source>
        <translation>各ページに枠線を付ける</translation>
    </message>
    <message>
        <source>common.rebuildWarning</source>
        <translation>文書は作り直されます。元のページの注釈、リンク、フォームフィールド、しおりは保持されません。</translation>
    </message>
    <message>
        <source>nUp.cta</source>
        <translation>ページを配置</translation>
    </message>
    <message>
        <source>nUp.processing</source>
        <translation>配置中…</translation>
    </message>
    <message>
        <source>stepper.decrease</source>
        <translation>減らす</translation>
    </message>
    <message>
        <source>stepper.increase</source>
        <translation>増やす</translation>
    </message>
    <message numerus="yes">
        <source>nUp.layoutOption</source>
        <translation>
            <numerusform>1 枚に %1 ページ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview</source>
        <translation>
            <numerusform>%1 ページ → %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview/%2</source>
        <translation>
            <numerusform>%2 枚</numerusform>
        </translation>
    </message>
    <message>
        <source>Ángulo</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Rotar PDF</source>
        <translation>PDF を回転</translation>
    </message>
    <message>
        <source>Rotando…</source>
        <translation>回転中…</translation>
    </message>
    <message>
        <source>Rectángulo en puntos PDF (72pt = 1 pulgada).</source>
        <translation>PDF ポイントでの矩形（72pt = 1 インチ）。</translation>
    </message>
    <message>
        <source>También ajustar /MediaBox</source>
        <translation>/MediaBox も設定する</translation>
    </message>
    <message>
        <source>Recortar PDF</source>
        <translation>PDF をトリミング</translation>
    </message>
    <message>
        <source>Recortando…</source>
        <translation>トリミング中…</translation>
    </message>
    <message>
        <source>common.percent</source>
        <translation>%1%%</translation>
    </message>
    <message>
        <source>files.unreadable</source>
        <translation>読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>watermark.opacityLabel</source>
        <translation>不透明度: %1</translation>
    </message>
    <message>
        <source>overlay.opacityLabel</source>
        <translation>不透明度: %1</translation>
    </message>
</context>
</TS>
