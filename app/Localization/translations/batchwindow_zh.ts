<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>batch.tabRun</source>
        <translation>处理</translation>
    </message>
    <message>
        <source>batch.tabWatched</source>
        <translation>监视文件夹</translation>
    </message>
    <message>
        <source>preset.nameTitle</source>
        <translation>保存预设</translation>
    </message>
    <message>
        <source>preset.namePlaceholder</source>
        <translation>预设名称</translation>
    </message>
    <message>
        <source>preset.nameBody</source>
        <translation>当前步骤将以此名称保存，可再次使用或用于监视文件夹。</translation>
    </message>
    <message>
        <source>batch.passwordTitle</source>
        <translation>用于保护的密码</translation>
    </message>
    <message>
        <source>batch.passwordPlaceholder</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>batch.passwordBody</source>
        <translation>生成的每个 PDF 都将用此密码加密。密码不会保存在任何地方。</translation>
    </message>
    <message>
        <source>batch.run</source>
        <translation>处理</translation>
    </message>
    <message numerus="yes">
        <source>batch.runCount</source>
        <translation>
            <numerusform>处理 %1 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>preset.menu</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>preset.delete</source>
        <translation>删除“%1”</translation>
    </message>
    <message>
        <source>preset.delete.confirmTitle</source>
        <translation>要删除预设“%1”吗？</translation>
    </message>
    <message>
        <source>preset.delete.confirmMessage</source>
        <translation>使用它的监视文件夹将停止处理文件。此操作无法撤销。</translation>
    </message>
    <message>
        <source>preset.saveCurrent</source>
        <translation>保存为预设…</translation>
    </message>
    <message>
        <source>batch.stepsTitle</source>
        <translation>1. 步骤</translation>
    </message>
    <message>
        <source>batch.addStep</source>
        <translation>+ 添加步骤</translation>
    </message>
    <message>
        <source>batch.chainNote</source>
        <translation>步骤按从上到下的顺序应用于每个文件。</translation>
    </message>
    <message>
        <source>batch.lossyNote</source>
        <translation>拼合、多页合一和缩放页面会以无法撤销的方式改变结果。</translation>
    </message>
    <message>
        <source>batch.protectLastNote</source>
        <translation>保护必须是最后一步：其后的步骤无法打开加密的 PDF，将会失败。</translation>
    </message>
    <message>
        <source>batch.stepNumber</source>
        <translation>第 %1 步</translation>
    </message>
    <message>
        <source>batch.moveStepUp</source>
        <translation>上移步骤</translation>
    </message>
    <message>
        <source>batch.moveStepDown</source>
        <translation>下移步骤</translation>
    </message>
    <message>
        <source>batch.removeStep</source>
        <translation>移除步骤</translation>
    </message>
    <message>
        <source>batch.protectNote</source>
        <translation>密码在开始时询问，绝不会保存。</translation>
    </message>
    <message>
        <source>batch.removeComments</source>
        <translation>评论和便笺</translation>
    </message>
    <message>
        <source>batch.removeMarks</source>
        <translation>高亮和标记</translation>
    </message>
    <message>
        <source>batch.removeStamps</source>
        <translation>图章</translation>
    </message>
    <message>
        <source>batch.removeLinks</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>batch.flattenForms</source>
        <translation>表单字段</translation>
    </message>
    <message>
        <source>batch.flattenAnnotations</source>
        <translation>批注</translation>
    </message>
    <message>
        <source>batch.flattenNothing</source>
        <translation>请至少勾选一项，否则每个文件都会在此步骤失败。</translation>
    </message>
    <message>
        <source>batch.step2</source>
        <translation>2. 文件</translation>
    </message>
    <message>
        <source>batch.clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>batch.dropHint</source>
        <translation>将 PDF 拖到此处或选择文件</translation>
    </message>
    <message>
        <source>batch.pickFiles</source>
        <translation>选择文件…</translation>
    </message>
    <message numerus="yes">
        <source>batch.fileCount</source>
        <translation>
            <numerusform>%1 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.step3</source>
        <translation>3. 目标位置</translation>
    </message>
    <message>
        <source>batch.chooseFolderButton</source>
        <translation>选择输出文件夹…</translation>
    </message>
    <message>
        <source>batch.safetyNote</source>
        <translation>原始文件不会被更改：每个结果都是新文件，绝不会替换其他文件。</translation>
    </message>
    <message numerus="yes">
        <source>batch.progressCount</source>
        <translation>
            <numerusform>%1 / %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done</source>
        <translation>
            <numerusform>已完成 %1 个 · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done/%2</source>
        <translation>
            <numerusform>失败 %2 个</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.revealInFinder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>移除</translation>
    </message>
    <message numerus="yes">
        <source>batch.notReached</source>
        <translation>
            <numerusform>已取消：%1 个文件未处理</numerusform>
        </translation>
    </message>
</context>
</TS>
