<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Aceptar</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Anotación editada.</source>
        <translation>已编辑批注。</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>已添加绘图。</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>编辑便笺</translation>
    </message>
    <message>
        <source>engine.error.encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.invalidArgument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.parse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.wrongPassword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escribe el texto…</source>
        <translation>输入文本…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>输入便笺…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>已添加便笺。</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>已应用高亮。</translation>
    </message>
    <message>
        <source>save.failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>search.matchCount</source>
        <translation type="unfinished"><numerusform></numerusform></translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speak.noText</source>
        <translation>没有可朗读的文本。</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>正在朗读。</translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>已应用下划线。</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>已应用删除线。</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>已添加文本。</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>自由文本</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
