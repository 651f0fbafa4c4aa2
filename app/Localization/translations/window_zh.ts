<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Activar modo lectura</source>
        <translation>开启阅读模式</translation>
    </message>
    <message>
        <source>Ajustar a la ventana</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Anotar</source>
        <translation>批注</translation>
    </message>
    <message>
        <source>Anotar el documento</source>
        <translation>批注文档</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Guardar como…</source>
        <translation>另存为…</translation>
    </message>
    <message>
        <source>Imprimir el documento</source>
        <translation>打印文档</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>打印…</translation>
    </message>
    <message>
        <source>Modo lectura</source>
        <translation>阅读模式</translation>
    </message>
    <message>
        <source>Mostrar panel de herramientas</source>
        <translation>显示工具面板</translation>
    </message>
    <message>
        <source>Ocultar panel de herramientas</source>
        <translation>隐藏工具面板</translation>
    </message>
    <message>
        <source>Procesando…</source>
        <translation>正在处理…</translation>
    </message>
    <message>
        <source>Salir del modo lectura</source>
        <translation>退出阅读模式</translation>
    </message>
    <message>
        <source>tab.tearOff.done</source>
        <translation>标签页已移到新窗口。</translation>
    </message>
    <message>
        <source>tools.togglePanel.hint</source>
        <translation>显示或隐藏文档右侧的工具。</translation>
    </message>
    <message>
        <source>view.fitWidth</source>
        <translation>适合宽度</translation>
    </message>
    <message>
        <source>view.zoomIn</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>view.zoomOut</source>
        <translation>缩小</translation>
    </message>
</context>
</TS>
