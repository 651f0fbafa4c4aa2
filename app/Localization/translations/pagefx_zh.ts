<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>scalePages.currentSizes</source>
        <translation>当前页面尺寸</translation>
    </message>
    <message numerus="yes">
        <source>scalePages.mixedSizes</source>
        <translation>
            <numerusform>%1 页，尺寸不一</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>scalePages.uniformSize</source>
        <translation>
            <numerusform>%1，共 %2 页</numerusform>
        </translation>
    </message>
    <message>
        <source>scalePages.landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>scalePages.target</source>
        <translation>目标尺寸</translation>
    </message>
    <message>
        <source>scalePages.matchFirst</source>
        <translation>与第一页相同</translation>
    </message>
    <message>
        <source>scalePages.stretch</source>
        <translation>拉伸填满</translation>
    </message>
    <message>
        <source>scalePages.stretchHint</source>
        <translation>不拉伸时，每页按原比例等比缩放并居中。</translation>
    </message>
    <message>
        <source>scalePages.cta</source>
        <translation>缩放页面</translation>
    </message>
    <message>
        <source>scalePages.processing</source>
        <translation>正在缩放…</translation>
    </message>
    <message>
        <source>pageSize.a4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>pageSize.a3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>pageSize.a5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>pageSize.letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>pageSize.legal</source>
        <translation>法律文书纸</translation>
    </message>
    <message>
        <source>pageSize.tabloid</source>
        <translation>Tabloid</translation>
    </message>
    <message>
        <source>flatten.inspect</source>
        <translation>分析文档</translation>
    </message>
    <message>
        <source>flatten.inspecting</source>
        <translation>正在分析…</translation>
    </message>
    <message>
        <source>flatten.nothing</source>
        <translation>此文档没有可拼合的表单字段或批注。</translation>
    </message>
    <message>
        <source>flatten.foundLegend</source>
        <translation>在此文档中找到</translation>
    </message>
    <message numerus="yes">
        <source>flatten.forms</source>
        <translation>
            <numerusform>%1 个表单字段</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.annotations</source>
        <translation>
            <numerusform>%1 个批注</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.linksKeptHint</source>
        <translation>链接会保留，拼合后仍可使用。</translation>
    </message>
    <message>
        <source>flatten.irreversible</source>
        <translation>保存后，已拼合的表单字段和批注将无法再编辑。</translation>
    </message>
    <message>
        <source>flatten.cta</source>
        <translation>拼合</translation>
    </message>
    <message>
        <source>flatten.flattening</source>
        <translation>正在拼合…</translation>
    </message>
    <message>
        <source>flatten.xfaWarning</source>
        <translation>此文档包含 XFA 表单，拼合不会改动它。</translation>
    </message>
    <message numerus="yes">
        <source>flatten.skippedWarning</source>
        <translation>
            <numerusform>%1 个表单字段没有外观，未被拼合。</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.skippedList</source>
        <translation>未拼合：%1</translation>
    </message>
    <message numerus="yes">
        <source>flatten.noAppearance</source>
        <translation>
            <numerusform>已移除 %1 个没有外观的批注。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.linksKept</source>
        <translation>
            <numerusform>已保留 %1 个链接。</numerusform>
        </translation>
    </message>
    <message>
        <source>overlay.pickOverlay</source>
        <translation>选择要叠加的 PDF…</translation>
    </message>
    <message>
        <source>overlay.changeOverlay</source>
        <translation>选择其他 PDF…</translation>
    </message>
    <message>
        <source>overlay.pickHint</source>
        <translation>打开一个 PDF，其页面将绘制到此文档上。</translation>
    </message>
    <message>
        <source>overlay.overlayFile</source>
        <translation>叠加文件：%1</translation>
    </message>
    <message>
        <source>overlay.mode</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>overlay.modeRepeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>overlay.modeSequential</source>
        <translation>按顺序</translation>
    </message>
    <message>
        <source>overlay.modeRepeatHint</source>
        <translation>叠加文件的第一页绘制到每一页上。</translation>
    </message>
    <message>
        <source>overlay.modeSequentialHint</source>
        <translation>叠加文件的第 1 页放在第 1 页，第 2 页放在第 2 页，依此类推，直到较短的文档结束。</translation>
    </message>
    <message>
        <source>overlay.position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>overlay.positionCenter</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>overlay.positionTopLeft</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>overlay.positionTopRight</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>overlay.positionBottomLeft</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>overlay.positionBottomRight</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>overlay.scaleToFit</source>
        <translation>缩放以适合页面</translation>
    </message>
    <message>
        <source>overlay.behind</source>
        <translation>置于内容下方</translation>
    </message>
    <message>
        <source>overlay.behindWarning</source>
        <translation>置于内容下方时，在页面背景不透明的地方（如扫描页）叠加内容会被遮住。</translation>
    </message>
    <message>
        <source>overlay.cta</source>
        <translation>叠加 PDF</translation>
    </message>
    <message>
        <source>overlay.processing</source>
        <translation>正在叠加…</translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch</source>
        <translation>
            <numerusform>%2中只有 %1 页叠加了内容：%3。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%2</source>
        <translation>
            <numerusform>%2 页</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%3</source>
        <translation>
            <numerusform>叠加 PDF 共 %3 页</numerusform>
        </translation>
    </message>
</context>
</TS>
