<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message numerus="yes">
        <source>attachments.foundLegend</source>
        <translation>
            <numerusform>%1 вложение</numerusform>
            <numerusform>%1 вложения</numerusform>
            <numerusform>%1 вложений</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.notEncryptedWarning</source>
        <translation>Вложения не зашифрованы: любой, кто откроет PDF, может их извлечь.</translation>
    </message>
    <message>
        <source>attachments.none</source>
        <translation>В этом PDF нет вложений.</translation>
    </message>
    <message>
        <source>attachments.extract</source>
        <translation>Извлечь</translation>
    </message>
    <message>
        <source>attachments.extractNamed</source>
        <translation>Извлечь «%1»</translation>
    </message>
    <message>
        <source>attachments.sourceNames</source>
        <translation>Вложение документа</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotation</source>
        <translation>Аннотация</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotationPage</source>
        <translation>Аннотация на странице %1</translation>
    </message>
    <message>
        <source>attachments.attachedAs</source>
        <translation>Вложено как: %1</translation>
    </message>
    <message numerus="yes">
        <source>attachments.keptCount</source>
        <translation>
            <numerusform>Сохранено %1 имеющееся вложение</numerusform>
            <numerusform>Сохранено %1 имеющихся вложения</numerusform>
            <numerusform>Сохранено %1 имеющихся вложений</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removedList</source>
        <translation>Удалено: %1</translation>
    </message>
    <message>
        <source>attachments.removedBytes</source>
        <translation>Файл стал меньше на %1.</translation>
    </message>
    <message>
        <source>attachments.grewBytes</source>
        <translation>После перезаписи файл вырос на %1.</translation>
    </message>
    <message>
        <source>attachments.nothingRemoved</source>
        <translation>Ничего не удалено: ни одно имя не совпало с вложением.</translation>
    </message>
    <message>
        <source>attachments.notFound</source>
        <translation>Не найдено: %1</translation>
    </message>
    <message>
        <source>attachments.add</source>
        <translation>Вложить файлы…</translation>
    </message>
    <message>
        <source>attachments.adding</source>
        <translation>Вложение…</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removeSelected</source>
        <translation>
            <numerusform>Удалить %1 выбранное</numerusform>
            <numerusform>Удалить %1 выбранных</numerusform>
            <numerusform>Удалить %1 выбранных</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removing</source>
        <translation>Удаление…</translation>
    </message>
    <message>
        <source>attachments.limitsHint</source>
        <translation>За один раз — до 20 файлов и 52,4 МБ в сумме.</translation>
    </message>
    <message>
        <source>attachments.keyboardHint</source>
        <translation>Пробел отмечает вложение, Enter извлекает его.</translation>
    </message>
</context>
</TS>
