<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>scalePages.currentSizes</source>
        <translation>現在のページサイズ</translation>
    </message>
    <message numerus="yes">
        <source>scalePages.mixedSizes</source>
        <translation>
            <numerusform>サイズの異なる %1 ページ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>scalePages.uniformSize</source>
        <translation>
            <numerusform>%1、全 %2 ページ</numerusform>
        </translation>
    </message>
    <message>
        <source>scalePages.landscape</source>
        <translation>横向き</translation>
    </message>
    <message>
        <source>scalePages.target</source>
        <translation>変更後のサイズ</translation>
    </message>
    <message>
        <source>scalePages.matchFirst</source>
        <translation>最初のページと同じ</translation>
    </message>
    <message>
        <source>scalePages.stretch</source>
        <translation>引き伸ばして合わせる</translation>
    </message>
    <message>
        <source>scalePages.stretchHint</source>
        <translation>引き伸ばさない場合、各ページは縦横比を保ったまま均等に拡大縮小され、中央に配置されます。</translation>
    </message>
    <message>
        <source>scalePages.cta</source>
        <translation>拡大縮小する</translation>
    </message>
    <message>
        <source>scalePages.processing</source>
        <translation>拡大縮小中…</translation>
    </message>
    <message>
        <source>pageSize.a4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>pageSize.a3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>pageSize.a5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>pageSize.letter</source>
        <translation>レター</translation>
    </message>
    <message>
        <source>pageSize.legal</source>
        <translation>リーガル</translation>
    </message>
    <message>
        <source>pageSize.tabloid</source>
        <translation>タブロイド</translation>
    </message>
    <message>
        <source>flatten.inspect</source>
        <translation>文書を調べる</translation>
    </message>
    <message>
        <source>flatten.inspecting</source>
        <translation>分析中…</translation>
    </message>
    <message>
        <source>flatten.nothing</source>
        <translation>この文書にはフラット化するフォームフィールドや注釈がありません。</translation>
    </message>
    <message>
        <source>flatten.foundLegend</source>
        <translation>この文書で見つかったもの</translation>
    </message>
    <message numerus="yes">
        <source>flatten.forms</source>
        <translation>
            <numerusform>フォームフィールド %1 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.annotations</source>
        <translation>
            <numerusform>注釈 %1 件</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.linksKeptHint</source>
        <translation>リンクは残り、フラット化後も使えます。</translation>
    </message>
    <message>
        <source>flatten.irreversible</source>
        <translation>保存すると、フラット化したフィールドと注釈は編集できなくなります。</translation>
    </message>
    <message>
        <source>flatten.cta</source>
        <translation>フラット化</translation>
    </message>
    <message>
        <source>flatten.flattening</source>
        <translation>フラット化中…</translation>
    </message>
    <message>
        <source>flatten.xfaWarning</source>
        <translation>この文書には XFA フォームが含まれており、フラット化では変更されません。</translation>
    </message>
    <message numerus="yes">
        <source>flatten.skippedWarning</source>
        <translation>
            <numerusform>%1 個のフィールドは外観がなく、フラット化されませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.skippedList</source>
        <translation>フラット化されなかったもの: %1</translation>
    </message>
    <message numerus="yes">
        <source>flatten.noAppearance</source>
        <translation>
            <numerusform>外観のない注釈 %1 件を削除しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.linksKept</source>
        <translation>
            <numerusform>リンク %1 件を残しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>overlay.pickOverlay</source>
        <translation>重ねる PDF を選択…</translation>
    </message>
    <message>
        <source>overlay.changeOverlay</source>
        <translation>別の PDF を選択…</translation>
    </message>
    <message>
        <source>overlay.pickHint</source>
        <translation>この文書に重ねて描くページを持つ PDF を開きます。</translation>
    </message>
    <message>
        <source>overlay.overlayFile</source>
        <translation>重ねる PDF: %1</translation>
    </message>
    <message>
        <source>overlay.mode</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>overlay.modeRepeat</source>
        <translation>繰り返す</translation>
    </message>
    <message>
        <source>overlay.modeSequential</source>
        <translation>順番に</translation>
    </message>
    <message>
        <source>overlay.modeRepeatHint</source>
        <translation>重ねる PDF の最初のページを全ページに描きます。</translation>
    </message>
    <message>
        <source>overlay.modeSequentialHint</source>
        <translation>重ねる PDF の 1 ページ目を 1 ページ目に、2 ページ目を 2 ページ目に、と短い方の文書の終わりまで重ねます。</translation>
    </message>
    <message>
        <source>overlay.position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>overlay.positionCenter</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>overlay.positionTopLeft</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>overlay.positionTopRight</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>overlay.positionBottomLeft</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>overlay.positionBottomRight</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>overlay.scaleToFit</source>
        <translation>ページに合わせる</translation>
    </message>
    <message>
        <source>overlay.behind</source>
        <translation>内容の背面に置く</translation>
    </message>
    <message>
        <source>overlay.behindWarning</source>
        <translation>背面に置くと、スキャンしたページのように背景が不透明な部分では重ねた内容が隠れます。</translation>
    </message>
    <message>
        <source>overlay.cta</source>
        <translation>PDF を重ねる</translation>
    </message>
    <message>
        <source>overlay.processing</source>
        <translation>重ね合わせ中…</translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch</source>
        <translation>
            <numerusform>%2のうち %1 ページにだけ重ねました。%3。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%2</source>
        <translation>
            <numerusform>%2 ページ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%3</source>
        <translation>
            <numerusform>重ねる PDF は %3 ページです</numerusform>
        </translation>
    </message>
</context>
</TS>
