<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>watch.body</source>
        <translation>选择一个文件夹和一个预设：Tessary 打开期间进入该文件夹的每个新 PDF 都会按预设处理，结果保存在子文件夹中。原始文件保持不变。</translation>
    </message>
    <message>
        <source>watch.needsPreset</source>
        <translation>请先在“处理”标签页中保存一个预设，然后即可用它监视文件夹。</translation>
    </message>
    <message>
        <source>watch.empty</source>
        <translation>尚未监视任何文件夹。</translation>
    </message>
    <message>
        <source>watch.add</source>
        <translation>添加监视文件夹</translation>
    </message>
    <message>
        <source>watch.needsPasswordNote</source>
        <translation>带保护步骤的预设每次运行都要密码，因此不能用于监视文件夹。</translation>
    </message>
    <message>
        <source>watch.lossyNote</source>
        <translation>拼合、多页合一和缩放页面会永久改变页面：结果无法撤销。</translation>
    </message>
    <message>
        <source>watch.toggle</source>
        <translation>监视 %1</translation>
    </message>
    <message>
        <source>watch.presetMissingShort</source>
        <translation>预设已删除</translation>
    </message>
    <message>
        <source>watch.rowSubtitle</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>watch.choosePrompt</source>
        <translation>选择要监视的文件夹</translation>
    </message>
    <message>
        <source>preset.needsPasswordLabel</source>
        <translation>%1（需要密码）</translation>
    </message>
    <message>
        <source>preset.lossyLabel</source>
        <translation>%1（会改变页面）</translation>
    </message>
    <message>
        <source>watch.outputFolderDefault</source>
        <translation>已处理</translation>
    </message>
    <message>
        <source>watch.presetMissing</source>
        <translation>已停止监视一个文件夹：其预设已不存在。</translation>
    </message>
    <message>
        <source>watch.needsPassword</source>
        <translation>“%1”需要密码，因此不能监视文件夹。</translation>
    </message>
    <message>
        <source>watch.permissionLost</source>
        <translation>无法打开 %1：它不存在、在回收站中或没有权限。重新开启后将再次监视。</translation>
    </message>
    <message>
        <source>watch.bookmarkFailed</source>
        <translation>无法添加该文件夹：无法读取。</translation>
    </message>
    <message>
        <source>quit.watching.title</source>
        <translation>停止监视文件夹？</translation>
    </message>
    <message>
        <source>quit.watching.quit</source>
        <translation>退出</translation>
    </message>
    <message numerus="yes">
        <source>watch.processed</source>
        <translation>
            <numerusform>已处理 %2 中的 %1 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quit.watching.message</source>
        <translation>
            <numerusform>正在监视 %1 个文件夹。退出后，在再次打开 Tessary 之前不会处理新的 PDF。</numerusform>
        </translation>
    </message>
</context>
</TS>
