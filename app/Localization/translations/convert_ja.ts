<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imagesToPdf.mode.picker</source>
        <translation>画像の使い方</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.append</source>
        <translation>この文書に追加</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.newDocument</source>
        <translation>新規文書</translation>
    </message>
    <message>
        <source>imagesToPdf.action.append</source>
        <translation>画像を PDF に追加…</translation>
    </message>
    <message>
        <source>imagesToPdf.action.new</source>
        <translation>画像から PDF を作成…</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.append</source>
        <translation>JPEG または PNG の画像を選ぶと、この文書の末尾にページとして追加されます。</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.new</source>
        <translation>JPEG または PNG の画像を選ぶと、画像ごとに 1 ページの新しい文書が作成されます。</translation>
    </message>
    <message>
        <source>pdfToImages.resolutionStepper</source>
        <translation>解像度: %1 dpi</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>フォーマット</translation>
    </message>
    <message>
        <source>Se te pedirá elegir una carpeta de destino.</source>
        <translation>保存先のフォルダを選ぶよう求められます。</translation>
    </message>
    <message>
        <source>Exportar imágenes…</source>
        <translation>画像を書き出す…</translation>
    </message>
    <message>
        <source>Renderizando…</source>
        <translation>レンダリング中…</translation>
    </message>
    <message>
        <source>Extraer texto</source>
        <translation>テキストを抽出</translation>
    </message>
    <message>
        <source>Extrayendo…</source>
        <translation>抽出中…</translation>
    </message>
    <message>
        <source>Guardar como .txt…</source>
        <translation>.txt として保存…</translation>
    </message>
    <message>
        <source>extractText.resultLabel</source>
        <translation>抽出したテキスト</translation>
    </message>
    <message>
        <source>splitBySize.maxSize</source>
        <translation>パートごとの最大サイズ: %1 MB</translation>
    </message>
    <message>
        <source>splitBySize.maxSizeHint</source>
        <translation>各パートは連続したページをまとめ、このサイズを超えません。1 ページだけでこのサイズを超える場合は、そのページが単独のパートになります。</translation>
    </message>
    <message>
        <source>splitBySize.keepsOriginal</source>
        <translation>開いている文書は変更されません。パートは新しいファイルとして保存されます。</translation>
    </message>
    <message>
        <source>splitBySize.calculate</source>
        <translation>パートを計算</translation>
    </message>
    <message>
        <source>splitBySize.calculating</source>
        <translation>計算中…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.save</source>
        <translation>
            <numerusform>%1 個のパートを保存…</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.saving</source>
        <translation>パートを保存中…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary</source>
        <translation>
            <numerusform>%1 パート · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary/%2</source>
        <translation>
            <numerusform>計 %2 ページ</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.limitLine</source>
        <translation>パートごとの上限: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedWarning</source>
        <translation>単独で上限を超えるページ: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedHint</source>
        <translation>これらのページは上限より大きい単独のパートになります。先に文書を圧縮すると小さくなる場合があります。</translation>
    </message>
    <message>
        <source>splitBySize.partSingle</source>
        <translation>ページ %1</translation>
    </message>
    <message>
        <source>splitBySize.partRange</source>
        <translation>ページ %1–%2</translation>
    </message>
    <message>
        <source>splitBySize.partsList</source>
        <translation>パート</translation>
    </message>
    <message>
        <source>pdfToImages.savedInFolder</source>
        <translation>画像はフォルダ「%1」に保存されます。</translation>
    </message>
</context>
</TS>
