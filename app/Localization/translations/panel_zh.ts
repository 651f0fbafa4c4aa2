<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Herramientas</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>toolsearch.placeholder</source>
        <translation>搜索工具</translation>
    </message>
    <message>
        <source>Limpiar</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Elige una herramienta para ver sus opciones.</source>
        <translation>选择一个工具以查看其选项。</translation>
    </message>
    <message>
        <source>toolsearch.noResults</source>
        <translation>没有与搜索匹配的工具。</translation>
    </message>
    <message>
        <source>Expandido</source>
        <translation>已展开</translation>
    </message>
    <message>
        <source>Colapsado</source>
        <translation>已折叠</translation>
    </message>
    <message>
        <source>Procesado 100% en este dispositivo — cero red</source>
        <translation>100% 在本设备上处理，无需联网</translation>
    </message>
    <message>
        <source>file.removeNamed</source>
        <translation>移除“%1”</translation>
    </message>
    <message>
        <source>Se aplicará a todas las páginas.</source>
        <translation>将应用于所有页面。</translation>
    </message>
    <message>
        <source>tools.formUnavailable</source>
        <translation>此版本中无法使用该工具的选项。</translation>
    </message>
    <message numerus="yes">
        <source>doc.scope.selectedPages</source>
        <translation>
            <numerusform>将应用于所选的 %1 页。</numerusform>
        </translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Este archivo nunca sale de tu Mac. La app no hace ninguna petición de red al procesarlo.</source>
        <translation>此文件永远不会离开你的电脑。处理时应用不会发出任何网络请求。</translation>
    </message>
    <message>
        <source>¿Borrar las páginas seleccionadas?</source>
        <translation>删除所选页面？</translation>
    </message>
    <message>
        <source>toolsPanel.close</source>
        <translation>关闭工具面板</translation>
    </message>
</context>
</TS>
