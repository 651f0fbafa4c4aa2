<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Activar modo lectura</source>
        <translation>閲覧モードをオン</translation>
    </message>
    <message>
        <source>Ajustar a la ventana</source>
        <translation>ウインドウに合わせる</translation>
    </message>
    <message>
        <source>Anotar</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Anotar el documento</source>
        <translation>書類に注釈を付ける</translation>
    </message>
    <message>
        <source>Imprimir el documento</source>
        <translation>書類を印刷</translation>
    </message>
    <message>
        <source>Modo lectura</source>
        <translation>閲覧モード</translation>
    </message>
    <message>
        <source>Mostrar panel de herramientas</source>
        <translation>ツールパネルを表示</translation>
    </message>
    <message>
        <source>Procesando…</source>
        <translation>処理中…</translation>
    </message>
    <message>
        <source>Salir del modo lectura</source>
        <translation>閲覧モードを終了</translation>
    </message>
    <message>
        <source>tab.tearOff.done</source>
        <translation>タブを新しいウインドウに移動しました。</translation>
    </message>
</context>
</TS>
