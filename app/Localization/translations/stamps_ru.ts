<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>position.topLeft</source>
        <translation>Вверху слева</translation>
    </message>
    <message>
        <source>position.topCenter</source>
        <translation>Вверху по центру</translation>
    </message>
    <message>
        <source>position.topRight</source>
        <translation>Вверху справа</translation>
    </message>
    <message>
        <source>position.bottomLeft</source>
        <translation>Внизу слева</translation>
    </message>
    <message>
        <source>position.bottomCenter</source>
        <translation>Внизу по центру</translation>
    </message>
    <message>
        <source>position.bottomRight</source>
        <translation>Внизу справа</translation>
    </message>
    <message>
        <source>position.center</source>
        <translation>Центр страницы</translation>
    </message>
    <message>
        <source>align.left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>align.center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>align.right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>common.fontSizeStepper</source>
        <translation>Размер шрифта: %1 пт</translation>
    </message>
    <message>
        <source>watermark.defaultText</source>
        <translation>КОНФИДЕНЦИАЛЬНО</translation>
    </message>
    <message>
        <source>watermark.angleStepper</source>
        <translation>Угол: %1°</translation>
    </message>
    <message>
        <source>Plantilla</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Posición</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Numerar páginas</source>
        <translation>Пронумеровать страницы</translation>
    </message>
    <message>
        <source>Numerando…</source>
        <translation>Нумерация…</translation>
    </message>
    <message>
        <source>Cabecera</source>
        <translation>Верхний колонтитул</translation>
    </message>
    <message>
        <source>(vacío = sin cabecera)</source>
        <translation>(пусто — без верхнего колонтитула)</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Нижний колонтитул</translation>
    </message>
    <message>
        <source>(vacío = sin pie)</source>
        <translation>(пусто — без нижнего колонтитула)</translation>
    </message>
    <message>
        <source>Alineación</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Rotación personalizada</source>
        <translation>Произвольный угол</translation>
    </message>
    <message>
        <source>Aplicar marca de agua</source>
        <translation>Добавить водяной знак</translation>
    </message>
    <message>
        <source>Contraseña de usuario (obligatoria)</source>
        <translation>Пароль пользователя (обязательно)</translation>
    </message>
    <message>
        <source>protect.repeatUserPassword</source>
        <translation>Повторите пароль пользователя</translation>
    </message>
    <message>
        <source>protect.passwordsDiffer</source>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message>
        <source>Contraseña de propietario (opcional)</source>
        <translation>Пароль владельца (необязательно)</translation>
    </message>
    <message>
        <source>igual que la de usuario</source>
        <translation>как пароль пользователя</translation>
    </message>
    <message>
        <source>Proteger PDF</source>
        <translation>Защитить PDF</translation>
    </message>
    <message>
        <source>Cifrando…</source>
        <translation>Шифрование…</translation>
    </message>
    <message>
        <source>unlock.currentPassword</source>
        <translation>Текущий пароль документа</translation>
    </message>
    <message>
        <source>Desbloquear PDF</source>
        <translation>Снять защиту PDF</translation>
    </message>
    <message>
        <source>Descifrando…</source>
        <translation>Расшифровка…</translation>
    </message>
    <message>
        <source>unlock.notProtected</source>
        <translation>Этот PDF не защищён паролем.</translation>
    </message>
</context>
</TS>
