<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>position.topLeft</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>position.topCenter</source>
        <translation>中央上</translation>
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
        <translation>中央下</translation>
    </message>
    <message>
        <source>position.bottomRight</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>position.center</source>
        <translation>ページの中央</translation>
    </message>
    <message>
        <source>align.left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>align.center</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>align.right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>common.fontSizeStepper</source>
        <translation>文字サイズ: %1 pt</translation>
    </message>
    <message>
        <source>watermark.defaultText</source>
        <translation>社外秘</translation>
    </message>
    <message>
        <source>watermark.angleStepper</source>
        <translation>角度: %1°</translation>
    </message>
    <message>
        <source>Plantilla</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Posición</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Numerar páginas</source>
        <translation>ページ番号を付ける</translation>
    </message>
    <message>
        <source>Numerando…</source>
        <translation>番号付け中…</translation>
    </message>
    <message>
        <source>Cabecera</source>
        <translation>ヘッダー</translation>
    </message>
    <message>
        <source>(vacío = sin cabecera)</source>
        <translation>（空欄＝ヘッダーなし）</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>フッター</translation>
    </message>
    <message>
        <source>(vacío = sin pie)</source>
        <translation>（空欄＝フッターなし）</translation>
    </message>
    <message>
        <source>Alineación</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Rotación personalizada</source>
        <translation>角度を指定</translation>
    </message>
    <message>
        <source>Aplicar marca de agua</source>
        <translation>透かしを追加</translation>
    </message>
    <message>
        <source>Contraseña de usuario (obligatoria)</source>
        <translation>ユーザーパスワード（必須）</translation>
    </message>
    <message>
        <source>protect.repeatUserPassword</source>
        <translation>ユーザーパスワードをもう一度入力</translation>
    </message>
    <message>
        <source>protect.passwordsDiffer</source>
        <translation>2 つのパスワードが一致しません。</translation>
    </message>
    <message>
        <source>Contraseña de propietario (opcional)</source>
        <translation>所有者パスワード（任意）</translation>
    </message>
    <message>
        <source>igual que la de usuario</source>
        <translation>ユーザーパスワードと同じ</translation>
    </message>
    <message>
        <source>Proteger PDF</source>
        <translation>PDF を保護</translation>
    </message>
    <message>
        <source>Cifrando…</source>
        <translation>暗号化中…</translation>
    </message>
    <message>
        <source>unlock.currentPassword</source>
        <translation>文書の現在のパスワード</translation>
    </message>
    <message>
        <source>Desbloquear PDF</source>
        <translation>PDF のロックを解除</translation>
    </message>
    <message>
        <source>Descifrando…</source>
        <translation>復号中…</translation>
    </message>
    <message>
        <source>unlock.notProtected</source>
        <translation>この PDF はパスワードで保護されていません。</translation>
    </message>
</context>
</TS>
