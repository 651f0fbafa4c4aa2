<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Abrir un PDF</source>
        <translation>打开 PDF</translation>
    </message>
    <message>
        <source>Aplicar orden</source>
        <translation>应用顺序</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Deshacer el último cambio</source>
        <translation>撤销上一次更改</translation>
    </message>
    <message numerus="yes">
        <source>doc.selection.count</source>
        <translation>
            <numerusform>已选择 %1 页</numerusform>
        </translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>outline.empty</source>
        <translation>此文档没有目录。</translation>
    </message>
    <message>
        <source>page.indicator</source>
        <translation>第 %1 / %2 页</translation>
    </message>
    <message>
        <source>Quitar selección</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <source>rail.mode</source>
        <translation>边栏内容</translation>
    </message>
    <message>
        <source>rail.moved</source>
        <translation>第 %1 页已移到第 %2 位</translation>
    </message>
    <message>
        <source>rail.moveDown</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>rail.moveToEnd</source>
        <translation>移到末尾</translation>
    </message>
    <message>
        <source>rail.moveToStart</source>
        <translation>移到开头</translation>
    </message>
    <message>
        <source>rail.moveUp</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>rail.outline</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>rail.pageLabel</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>rail.thumbnails</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <source>tab.a11y.active</source>
        <translation>当前标签页</translation>
    </message>
    <message>
        <source>tab.a11y.modified</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>tab.all</source>
        <translation>所有标签页</translation>
    </message>
    <message>
        <source>tab.list</source>
        <translation>已打开的文档</translation>
    </message>
    <message>
        <source>tab.close</source>
        <translation>关闭标签页</translation>
    </message>
    <message>
        <source>tab.close.named</source>
        <translation>关闭 %1</translation>
    </message>
    <message>
        <source>tab.new</source>
        <translation>新建标签页</translation>
    </message>
    <message>
        <source>tab.tearOff</source>
        <translation>移到新窗口</translation>
    </message>
    <message>
        <source>view.goToPage</source>
        <translation>转到页面</translation>
    </message>
    <message>
        <source>view.zoomField.hint</source>
        <translation>缩放百分比：输入数值后按回车键</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>返回主页</translation>
    </message>
    <message>
        <source>rail.pageList</source>
        <translation>页面缩略图</translation>
    </message>
</context>
</TS>
