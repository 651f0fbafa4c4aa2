<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>sign.notQualified</source>
        <translation>Здесь на страницу помещается изображение вашей подписи. Это не цифровая подпись с сертификатом, и у неё нет юридической силы квалифицированной подписи.</translation>
    </message>
    <message>
        <source>sign.pickImage</source>
        <translation>Выбрать изображение подписи…</translation>
    </message>
    <message>
        <source>sign.changeImage</source>
        <translation>Сменить изображение…</translation>
    </message>
    <message>
        <source>sign.pngHint</source>
        <translation>Лучше всего выглядит PNG с прозрачным фоном.</translation>
    </message>
    <message>
        <source>sign.pageStepper</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>sign.previewLabel</source>
        <translation>Место подписи</translation>
    </message>
    <message>
        <source>sign.previewHint</source>
        <translation>Перетащите прямоугольник или двигайте его стрелками; с Shift — по 10 пунктов.</translation>
    </message>
    <message>
        <source>sign.dragHint</source>
        <translation>Перетащите прямоугольник туда, где должна быть подпись.</translation>
    </message>
    <message>
        <source>sign.widthLabel</source>
        <translation>Ширина: %1 пт</translation>
    </message>
    <message>
        <source>sign.rotationWarning</source>
        <translation>Эта страница повёрнута на %1°: подпись будет размещена так, как страница показана здесь, и останется прямой.</translation>
    </message>
    <message>
        <source>sign.cta</source>
        <translation>Поставить подпись</translation>
    </message>
    <message>
        <source>sign.signing</source>
        <translation>Подпись ставится…</translation>
    </message>
</context>
</TS>
