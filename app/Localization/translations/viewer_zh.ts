<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Amarillo</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>annotate.selected.hint</source>
        <translation>已选中批注：拖动可移动，按 Delete 键可删除。</translation>
    </message>
    <message>
        <source>Anotación eliminada.</source>
        <translation>批注已删除。</translation>
    </message>
    <message>
        <source>Anotación movida.</source>
        <translation>批注已移动。</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Dibujar</source>
        <translation>绘制</translation>
    </message>
    <message>
        <source>Hecho</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>link.open.confirm</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>link.open.message</source>
        <translation>将在默认应用中打开 %1。</translation>
    </message>
    <message>
        <source>link.open.title</source>
        <translation>打开链接？</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>便笺</translation>
    </message>
    <message>
        <source>Nueva nota</source>
        <translation>新建便笺</translation>
    </message>
    <message>
        <source>Resaltar</source>
        <translation>高亮</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Rosa</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Salir del modo anotación</source>
        <translation>退出批注模式</translation>
    </message>
    <message>
        <source>search.counter</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>search.findNext</source>
        <translation>下一个匹配项</translation>
    </message>
    <message>
        <source>search.findPrevious</source>
        <translation>上一个匹配项</translation>
    </message>
    <message>
        <source>search.noResults</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>search.placeholder</source>
        <translation>在文档中搜索</translation>
    </message>
    <message>
        <source>Subrayar</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Tachar</source>
        <translation>删除线</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>viewer.pagesArea</source>
        <translation>文档页面</translation>
    </message>
    <message numerus="yes">
        <source>search.searching</source>
        <translation>
            <numerusform>正在搜索… 已找到 %1 个</numerusform>
        </translation>
    </message>
    <message>
        <source>viewer.pageUndrawable</source>
        <translation>无法显示此页：绘制它所需的内存超过了单页允许的上限。</translation>
    </message>
</context>
</TS>
