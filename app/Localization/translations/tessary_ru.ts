<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Aceptar</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Anotación editada.</source>
        <translation>Аннотация изменена.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>Рисунок добавлен.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>Изменить заметку</translation>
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
        <translation>Введите текст…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>Введите заметку…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>Заметка добавлена.</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>Выделение применено.</translation>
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
        <translation>Нет текста для чтения.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>Чтение вслух.</translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>Подчёркивание применено.</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>Зачёркивание применено.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>Текст добавлен.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>Произвольный текст</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
