<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Amarillo</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>annotate.selected.hint</source>
        <translation>注釈を選択しました。ドラッグで移動、Delete キーで削除します。</translation>
    </message>
    <message>
        <source>Anotación eliminada.</source>
        <translation>注釈を削除しました。</translation>
    </message>
    <message>
        <source>Anotación movida.</source>
        <translation>注釈を移動しました。</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Dibujar</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Hecho</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>link.open.confirm</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>link.open.message</source>
        <translation>%1 を既定のアプリで開きます。</translation>
    </message>
    <message>
        <source>link.open.title</source>
        <translation>リンクを開きますか？</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Nueva nota</source>
        <translation>新しいメモ</translation>
    </message>
    <message>
        <source>Resaltar</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Rosa</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Salir del modo anotación</source>
        <translation>注釈モードを終了</translation>
    </message>
    <message>
        <source>search.counter</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>search.findNext</source>
        <translation>次の一致</translation>
    </message>
    <message>
        <source>search.findPrevious</source>
        <translation>前の一致</translation>
    </message>
    <message>
        <source>search.noResults</source>
        <translation>一致なし</translation>
    </message>
    <message>
        <source>search.placeholder</source>
        <translation>文書内を検索</translation>
    </message>
    <message>
        <source>Subrayar</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Tachar</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>viewer.pagesArea</source>
        <translation>文書のページ</translation>
    </message>
    <message numerus="yes">
        <source>search.searching</source>
        <translation>
            <numerusform>検索中… %1 件</numerusform>
        </translation>
    </message>
    <message>
        <source>viewer.pageUndrawable</source>
        <translation>このページは表示できません。描画には、1 ページに許されている以上のメモリが必要です。</translation>
    </message>
</context>
</TS>
