<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>position.topLeft</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>position.topCenter</source>
        <translation>上中</translation>
    </message>
    <message>
        <source>position.topRight</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>position.bottomLeft</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>position.bottomCenter</source>
        <translation>下中</translation>
    </message>
    <message>
        <source>position.bottomRight</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>position.center</source>
        <translation>页面中央</translation>
    </message>
    <message>
        <source>align.left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>align.center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>align.right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>common.fontSizeStepper</source>
        <translation>字号：%1 pt</translation>
    </message>
    <message>
        <source>watermark.defaultText</source>
        <translation>机密</translation>
    </message>
    <message>
        <source>watermark.angleStepper</source>
        <translation>角度：%1°</translation>
    </message>
    <message>
        <source>Plantilla</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Posición</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Numerar páginas</source>
        <translation>添加页码</translation>
    </message>
    <message>
        <source>Numerando…</source>
        <translation>正在添加页码…</translation>
    </message>
    <message>
        <source>Cabecera</source>
        <translation>页眉</translation>
    </message>
    <message>
        <source>(vacío = sin cabecera)</source>
        <translation>（留空＝无页眉）</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>页脚</translation>
    </message>
    <message>
        <source>(vacío = sin pie)</source>
        <translation>（留空＝无页脚）</translation>
    </message>
    <message>
        <source>Alineación</source>
        <translation>对齐方式</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Rotación personalizada</source>
        <translation>自定义角度</translation>
    </message>
    <message>
        <source>Aplicar marca de agua</source>
        <translation>添加水印</translation>
    </message>
    <message>
        <source>Contraseña de usuario (obligatoria)</source>
        <translation>用户密码（必填）</translation>
    </message>
    <message>
        <source>protect.repeatUserPassword</source>
        <translation>再次输入用户密码</translation>
    </message>
    <message>
        <source>protect.passwordsDiffer</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>Contraseña de propietario (opcional)</source>
        <translation>所有者密码（可选）</translation>
    </message>
    <message>
        <source>igual que la de usuario</source>
        <translation>与用户密码相同</translation>
    </message>
    <message>
        <source>Proteger PDF</source>
        <translation>保护 PDF</translation>
    </message>
    <message>
        <source>Cifrando…</source>
        <translation>正在加密…</translation>
    </message>
    <message>
        <source>unlock.currentPassword</source>
        <translation>文档的当前密码</translation>
    </message>
    <message>
        <source>Desbloquear PDF</source>
        <translation>解锁 PDF</translation>
    </message>
    <message>
        <source>Descifrando…</source>
        <translation>正在解密…</translation>
    </message>
    <message>
        <source>unlock.notProtected</source>
        <translation>此 PDF 未设置密码保护。</translation>
    </message>
</context>
</TS>
