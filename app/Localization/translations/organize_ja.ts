<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Añadir PDF(s)…</source>
        <translation>PDF を追加…</translation>
    </message>
    <message>
        <source>Abre un selector de ficheros y los une al documento abierto (o crea uno nuevo si no hay ninguno).</source>
        <translation>ファイル選択画面を開き、選んだファイルを開いている文書に結合します（文書が開いていない場合は新規に作成します）。</translation>
    </message>
    <message>
        <source>Extraer páginas seleccionadas</source>
        <translation>選択したページを抽出</translation>
    </message>
    <message>
        <source>Exporta las páginas marcadas en el rail de miniaturas a un PDF nuevo.</source>
        <translation>サムネイルバーで選択したページを新しい PDF に書き出します。</translation>
    </message>
    <message>
        <source>Borrar páginas seleccionadas</source>
        <translation>選択したページを削除</translation>
    </message>
    <message>
        <source>Elimina del documento abierto las páginas marcadas en el rail de miniaturas.</source>
        <translation>サムネイルバーで選択したページを開いている文書から削除します。</translation>
    </message>
    <message>
        <source>reorder.dragHint</source>
        <translation>サイドバーのサムネイルをドラッグしてページの順序を変更します。</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>bookmarks.removeEntry</source>
        <translation>しおりを削除</translation>
    </message>
    <message>
        <source>+ Añadir marcador</source>
        <translation>+ しおりを追加</translation>
    </message>
    <message numerus="yes">
        <source>bookmarks.invalidPages</source>
        <translation>
            <numerusform>%1 件のしおりのページが無効か、タイトルがありません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Añadir marcadores</source>
        <translation>しおりを追加</translation>
    </message>
    <message>
        <source>Añadiendo…</source>
        <translation>追加中…</translation>
    </message>
    <message>
        <source>Capítulo 1</source>
        <translation>第 1 章</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>新規</translation>
    </message>
</context>
</TS>
