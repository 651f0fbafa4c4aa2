<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imagesToPdf.mode.picker</source>
        <translation>图像的用途</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.append</source>
        <translation>添加到当前文档</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.newDocument</source>
        <translation>新文档</translation>
    </message>
    <message>
        <source>imagesToPdf.action.append</source>
        <translation>将图像添加到 PDF…</translation>
    </message>
    <message>
        <source>imagesToPdf.action.new</source>
        <translation>用图像创建 PDF…</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.append</source>
        <translation>选择 JPEG 或 PNG 图像：它们会作为页面添加到此文档末尾。</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.new</source>
        <translation>选择 JPEG 或 PNG 图像：将创建一个新文档，每张图像一页。</translation>
    </message>
    <message>
        <source>pdfToImages.resolutionStepper</source>
        <translation>分辨率：%1 dpi</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Se te pedirá elegir una carpeta de destino.</source>
        <translation>系统会要求你选择输出文件夹。</translation>
    </message>
    <message>
        <source>Exportar imágenes…</source>
        <translation>导出图像…</translation>
    </message>
    <message>
        <source>Renderizando…</source>
        <translation>正在渲染…</translation>
    </message>
    <message>
        <source>Extraer texto</source>
        <translation>提取文本</translation>
    </message>
    <message>
        <source>Extrayendo…</source>
        <translation>正在提取…</translation>
    </message>
    <message>
        <source>Guardar como .txt…</source>
        <translation>保存为 .txt…</translation>
    </message>
    <message>
        <source>extractText.resultLabel</source>
        <translation>提取的文本</translation>
    </message>
    <message>
        <source>splitBySize.maxSize</source>
        <translation>每部分最大大小：%1 MB</translation>
    </message>
    <message>
        <source>splitBySize.maxSizeHint</source>
        <translation>每部分包含连续的页面，且不超过此大小。单独一页就超过此大小时，该页自成一部分。</translation>
    </message>
    <message>
        <source>splitBySize.keepsOriginal</source>
        <translation>打开的文档不会改变：各部分将保存为新文件。</translation>
    </message>
    <message>
        <source>splitBySize.calculate</source>
        <translation>计算分割</translation>
    </message>
    <message>
        <source>splitBySize.calculating</source>
        <translation>正在计算…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.save</source>
        <translation>
            <numerusform>保存 %1 个部分…</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.saving</source>
        <translation>正在保存各部分…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary</source>
        <translation>
            <numerusform>%1 个部分 · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary/%2</source>
        <translation>
            <numerusform>共 %2 页</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.limitLine</source>
        <translation>每部分上限：%1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedWarning</source>
        <translation>单独超过上限的页面：%1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedHint</source>
        <translation>这些页面会成为大于上限的单独部分。先压缩文档可能使其变小。</translation>
    </message>
    <message>
        <source>splitBySize.partSingle</source>
        <translation>第 %1 页</translation>
    </message>
    <message>
        <source>splitBySize.partRange</source>
        <translation>第 %1–%2 页</translation>
    </message>
    <message>
        <source>splitBySize.partsList</source>
        <translation>部分</translation>
    </message>
    <message>
        <source>pdfToImages.savedInFolder</source>
        <translation>图像将保存到文件夹“%1”中。</translation>
    </message>
</context>
</TS>
