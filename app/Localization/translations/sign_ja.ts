<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>sign.notQualified</source>
        <translation>署名の画像をページに配置します。証明書によるデジタル署名ではなく、適格署名としての法的効力はありません。</translation>
    </message>
    <message>
        <source>sign.pickImage</source>
        <translation>署名の画像を選択…</translation>
    </message>
    <message>
        <source>sign.changeImage</source>
        <translation>画像を変更…</translation>
    </message>
    <message>
        <source>sign.pngHint</source>
        <translation>背景が透明な PNG 画像がきれいに仕上がります。</translation>
    </message>
    <message>
        <source>sign.pageStepper</source>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message>
        <source>sign.previewLabel</source>
        <translation>署名の位置</translation>
    </message>
    <message>
        <source>sign.previewHint</source>
        <translation>長方形をドラッグするか矢印キーで動かします。Shift キーを押すと 10 ポイントずつ動きます。</translation>
    </message>
    <message>
        <source>sign.dragHint</source>
        <translation>署名を置く場所まで長方形をドラッグします。</translation>
    </message>
    <message>
        <source>sign.widthLabel</source>
        <translation>幅: %1 pt</translation>
    </message>
    <message>
        <source>sign.rotationWarning</source>
        <translation>このページは %1° 回転しています。署名はここに表示されているとおりの位置に、正しい向きで配置されます。</translation>
    </message>
    <message>
        <source>sign.cta</source>
        <translation>署名を配置</translation>
    </message>
    <message>
        <source>sign.signing</source>
        <translation>署名を配置しています…</translation>
    </message>
</context>
</TS>
