<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>L</name>
    <message numerus="yes">
        <source>attachments.foundLegend</source>
        <translation>
            <numerusform>%1 个附件</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.notEncryptedWarning</source>
        <translation>附件未加密：任何打开此 PDF 的人都能提取它们。</translation>
    </message>
    <message>
        <source>attachments.none</source>
        <translation>此 PDF 没有附件。</translation>
    </message>
    <message>
        <source>attachments.extract</source>
        <translation>提取</translation>
    </message>
    <message>
        <source>attachments.extractNamed</source>
        <translation>提取“%1”</translation>
    </message>
    <message>
        <source>attachments.sourceNames</source>
        <translation>文档附件</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotation</source>
        <translation>批注</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotationPage</source>
        <translation>第 %1 页的批注</translation>
    </message>
    <message>
        <source>attachments.attachedAs</source>
        <translation>附加名称：%1</translation>
    </message>
    <message numerus="yes">
        <source>attachments.keptCount</source>
        <translation>
            <numerusform>保留了 %1 个现有附件</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removedList</source>
        <translation>已移除：%1</translation>
    </message>
    <message>
        <source>attachments.removedBytes</source>
        <translation>文件缩小了 %1。</translation>
    </message>
    <message>
        <source>attachments.grewBytes</source>
        <translation>重写后文件增大了 %1。</translation>
    </message>
    <message>
        <source>attachments.nothingRemoved</source>
        <translation>未移除任何内容：没有名称与附件匹配。</translation>
    </message>
    <message>
        <source>attachments.notFound</source>
        <translation>未找到：%1</translation>
    </message>
    <message>
        <source>attachments.add</source>
        <translation>附加文件…</translation>
    </message>
    <message>
        <source>attachments.adding</source>
        <translation>正在附加…</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removeSelected</source>
        <translation>
            <numerusform>移除所选的 %1 个</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removing</source>
        <translation>正在移除…</translation>
    </message>
    <message>
        <source>attachments.limitsHint</source>
        <translation>每次最多 20 个文件，总计 52.4 MB。</translation>
    </message>
    <message>
        <source>attachments.keyboardHint</source>
        <translation>空格键勾选附件，回车键提取附件。</translation>
    </message>
</context>
</TS>
