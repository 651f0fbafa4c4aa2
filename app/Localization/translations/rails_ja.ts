<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Abrir un PDF</source>
        <translation>PDF を開く</translation>
    </message>
    <message>
        <source>Aplicar orden</source>
        <translation>順序を適用</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Deshacer el último cambio</source>
        <translation>最後の変更を取り消す</translation>
    </message>
    <message numerus="yes">
        <source>doc.selection.count</source>
        <translation>
            <numerusform>%1 ページを選択中</numerusform>
        </translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>outline.empty</source>
        <translation>この文書には目次がありません。</translation>
    </message>
    <message>
        <source>page.indicator</source>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message>
        <source>Quitar selección</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>rail.mode</source>
        <translation>サイドバーの内容</translation>
    </message>
    <message>
        <source>rail.moved</source>
        <translation>ページ %1 を位置 %2 に移動しました</translation>
    </message>
    <message>
        <source>rail.moveDown</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>rail.moveToEnd</source>
        <translation>末尾へ移動</translation>
    </message>
    <message>
        <source>rail.moveToStart</source>
        <translation>先頭へ移動</translation>
    </message>
    <message>
        <source>rail.moveUp</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>rail.outline</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>rail.pageLabel</source>
        <translation>%2 ページ中 %1 ページ</translation>
    </message>
    <message>
        <source>rail.thumbnails</source>
        <translation>サムネイル</translation>
    </message>
    <message>
        <source>tab.a11y.active</source>
        <translation>アクティブなタブ</translation>
    </message>
    <message>
        <source>tab.a11y.modified</source>
        <translation>未保存の変更</translation>
    </message>
    <message>
        <source>tab.all</source>
        <translation>すべてのタブ</translation>
    </message>
    <message>
        <source>tab.list</source>
        <translation>開いている文書</translation>
    </message>
    <message>
        <source>tab.close</source>
        <translation>タブを閉じる</translation>
    </message>
    <message>
        <source>tab.close.named</source>
        <translation>%1 を閉じる</translation>
    </message>
    <message>
        <source>tab.new</source>
        <translation>新規タブ</translation>
    </message>
    <message>
        <source>tab.tearOff</source>
        <translation>新しいウインドウに移動</translation>
    </message>
    <message>
        <source>view.goToPage</source>
        <translation>ページへ移動</translation>
    </message>
    <message>
        <source>view.zoomField.hint</source>
        <translation>ズーム（パーセント）: 値を入力して Enter キーを押します</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>ホームに戻る</translation>
    </message>
    <message>
        <source>rail.pageList</source>
        <translation>ページのサムネイル</translation>
    </message>
</context>
</TS>
