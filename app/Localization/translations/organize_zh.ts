<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Añadir PDF(s)…</source>
        <translation>添加 PDF…</translation>
    </message>
    <message>
        <source>Abre un selector de ficheros y los une al documento abierto (o crea uno nuevo si no hay ninguno).</source>
        <translation>打开文件选择器，将所选文件合并到当前文档（若未打开文档则新建一个）。</translation>
    </message>
    <message>
        <source>Extraer páginas seleccionadas</source>
        <translation>提取所选页面</translation>
    </message>
    <message>
        <source>Exporta las páginas marcadas en el rail de miniaturas a un PDF nuevo.</source>
        <translation>将缩略图栏中标记的页面导出为新的 PDF。</translation>
    </message>
    <message>
        <source>Borrar páginas seleccionadas</source>
        <translation>删除所选页面</translation>
    </message>
    <message>
        <source>Elimina del documento abierto las páginas marcadas en el rail de miniaturas.</source>
        <translation>从当前文档中删除缩略图栏中标记的页面。</translation>
    </message>
    <message>
        <source>reorder.dragHint</source>
        <translation>拖动侧边栏中的缩略图即可更改页面顺序。</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>页码</translation>
    </message>
    <message>
        <source>bookmarks.removeEntry</source>
        <translation>移除书签</translation>
    </message>
    <message>
        <source>+ Añadir marcador</source>
        <translation>+ 添加书签</translation>
    </message>
    <message numerus="yes">
        <source>bookmarks.invalidPages</source>
        <translation>
            <numerusform>有 %1 个书签的页码无效或没有标题。</numerusform>
        </translation>
    </message>
    <message>
        <source>Añadir marcadores</source>
        <translation>添加书签</translation>
    </message>
    <message>
        <source>Añadiendo…</source>
        <translation>正在添加…</translation>
    </message>
    <message>
        <source>Capítulo 1</source>
        <translation>第 1 章</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>新书签</translation>
    </message>
</context>
</TS>
