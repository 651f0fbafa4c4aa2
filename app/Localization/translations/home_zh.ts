<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir PDF…</source>
        <translation>打开 PDF…</translation>
    </message>
    <message>
        <source>batch.subtitle</source>
        <translation>一次将预设应用于多个文件</translation>
    </message>
    <message>
        <source>batch.title</source>
        <translation>批量处理</translation>
    </message>
    <message>
        <source>certSign.cardSubtitle</source>
        <translation>用数字证书签署 PDF（PAdES）</translation>
    </message>
    <message>
        <source>certSign.title</source>
        <translation>证书签名</translation>
    </message>
    <message>
        <source>home.drop.hint</source>
        <translation>将 PDF 拖到这里或打开一个</translation>
    </message>
    <message>
        <source>home.local.badge</source>
        <translation>100% 本地 · 无需网络</translation>
    </message>
    <message>
        <source>home.recent.open</source>
        <translation>打开“%1”</translation>
    </message>
    <message>
        <source>home.recents.title</source>
        <translation>最近的文件</translation>
    </message>
    <message>
        <source>home.tagline</source>
        <translation>在你的电脑上离线工作的 PDF 工具。</translation>
    </message>
    <message>
        <source>Rota, une, protege y transforma tu PDF sin que salga de tu Mac.</source>
        <translation>旋转、合并、保护和转换 PDF，文件始终不离开你的电脑。</translation>
    </message>
    <message>
        <source>watch.cardSubtitle</source>
        <translation>自动处理文件夹中的每个新 PDF</translation>
    </message>
    <message>
        <source>watch.title</source>
        <translation>监视文件夹</translation>
    </message>
</context>
</TS>
