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
        <translation>文書に注釈を付ける</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Guardar como…</source>
        <translation>名前を付けて保存…</translation>
    </message>
    <message>
        <source>Imprimir el documento</source>
        <translation>文書を印刷</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>印刷…</translation>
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
        <source>Ocultar panel de herramientas</source>
        <translation>ツールパネルを隠す</translation>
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
    <message>
        <source>tools.togglePanel.hint</source>
        <translation>文書の右側にあるツールを表示または非表示にします。</translation>
    </message>
    <message>
        <source>view.fitWidth</source>
        <translation>幅に合わせる</translation>
    </message>
    <message>
        <source>view.zoomIn</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>view.zoomOut</source>
        <translation>縮小</translation>
    </message>
</context>
</TS>
