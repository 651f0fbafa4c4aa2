<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>file.readFailed</source>
        <translation>Не удалось прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>file.writeFailed</source>
        <translation>Не удалось записать «%1»: %2</translation>
    </message>
    <message>
        <source>file.writeFailedIn</source>
        <translation>Не удалось записать в папку «%1»: %2</translation>
    </message>
    <message>
        <source>file.failed</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>file.error.permission</source>
        <translation>нет доступа</translation>
    </message>
    <message>
        <source>file.error.notFound</source>
        <translation>файл или папка не существует</translation>
    </message>
    <message>
        <source>file.error.notFolder</source>
        <translation>часть пути не является папкой</translation>
    </message>
    <message>
        <source>file.error.isFolder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>file.error.noSpace</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>file.error.readOnly</source>
        <translation>диск доступен только для чтения</translation>
    </message>
    <message>
        <source>file.error.nameTooLong</source>
        <translation>слишком длинное имя</translation>
    </message>
    <message>
        <source>file.error.noFreeName</source>
        <translation>все свободные имена заняты</translation>
    </message>
    <message>
        <source>file.error.linkLoop</source>
        <translation>слишком много символических ссылок</translation>
    </message>
    <message>
        <source>file.error.io</source>
        <translation>диск сообщил об ошибке чтения или записи</translation>
    </message>
    <message>
        <source>file.error.notRestored</source>
        <translation>%1, и прежнее содержимое не удалось вернуть (%2): файл может быть неполным</translation>
    </message>
    <message>
        <source>file.error.other</source>
        <translation>системная ошибка %1</translation>
    </message>
</context>
</TS>
