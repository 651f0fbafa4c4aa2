<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Herramientas</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>toolsearch.placeholder</source>
        <translation>ツールを検索</translation>
    </message>
    <message>
        <source>Limpiar</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Elige una herramienta para ver sus opciones.</source>
        <translation>ツールを選ぶとオプションが表示されます。</translation>
    </message>
    <message>
        <source>toolsearch.noResults</source>
        <translation>検索に一致するツールはありません。</translation>
    </message>
    <message>
        <source>Expandido</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Colapsado</source>
        <translation>折りたたみ</translation>
    </message>
    <message>
        <source>Procesado 100% en este dispositivo — cero red</source>
        <translation>100% このデバイス上で処理 — ネットワーク通信なし</translation>
    </message>
    <message>
        <source>file.removeNamed</source>
        <translation>「%1」を取り除く</translation>
    </message>
    <message>
        <source>Se aplicará a todas las páginas.</source>
        <translation>すべてのページに適用されます。</translation>
    </message>
    <message>
        <source>tools.formUnavailable</source>
        <translation>このツールのオプションはこのバージョンでは利用できません。</translation>
    </message>
    <message numerus="yes">
        <source>doc.scope.selectedPages</source>
        <translation>
            <numerusform>選択した %1 ページに適用されます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Este archivo nunca sale de tu Mac. La app no hace ninguna petición de red al procesarlo.</source>
        <translation>このファイルがコンピュータの外に出ることはありません。処理中にアプリがネットワークにアクセスすることもありません。</translation>
    </message>
    <message>
        <source>¿Borrar las páginas seleccionadas?</source>
        <translation>選択したページを削除しますか？</translation>
    </message>
    <message>
        <source>toolsPanel.close</source>
        <translation>ツールパネルを閉じる</translation>
    </message>
</context>
</TS>
