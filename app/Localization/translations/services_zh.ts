<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.noPdf</source>
        <translation>所选内容中没有 PDF 文件。</translation>
    </message>
    <message>
        <source>service.needTwo</source>
        <translation>请至少选择两个要合并的 PDF 文件。</translation>
    </message>
    <message>
        <source>service.merge.unreadable</source>
        <translation>无法读取以下文件：%1</translation>
    </message>
    <message>
        <source>service.merge.filename</source>
        <translation>合并.pdf</translation>
    </message>
    <message>
        <source>service.suffix.images</source>
        <translation>-图像</translation>
    </message>
    <message>
        <source>service.readError</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <source>service.error.title</source>
        <translation>部分文件无法处理</translation>
    </message>
    <message>
        <source>service.compress.doneTitle</source>
        <translation>压缩 PDF</translation>
    </message>
    <message>
        <source>service.extractText.doneTitle</source>
        <translation>提取文本</translation>
    </message>
    <message>
        <source>service.pdfToImages.doneTitle</source>
        <translation>PDF 转图像</translation>
    </message>
    <message>
        <source>service.merge.doneTitle</source>
        <translation>合并 PDF</translation>
    </message>
    <message>
        <source>service.unreachable</source>
        <translation>无法连接 Tessary 以转交请求：%1</translation>
    </message>
</context>
</TS>
