<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.noPdf</source>
        <translation>В выделении нет PDF-файлов.</translation>
    </message>
    <message>
        <source>service.needTwo</source>
        <translation>Выберите не меньше двух PDF-файлов для объединения.</translation>
    </message>
    <message>
        <source>service.merge.unreadable</source>
        <translation>Не удалось прочитать эти файлы: %1</translation>
    </message>
    <message>
        <source>service.merge.filename</source>
        <translation>Объединённый.pdf</translation>
    </message>
    <message>
        <source>service.suffix.images</source>
        <translation>-изображения</translation>
    </message>
    <message>
        <source>service.readError</source>
        <translation>Не удалось прочитать файл.</translation>
    </message>
    <message>
        <source>service.error.title</source>
        <translation>Некоторые файлы не удалось обработать</translation>
    </message>
    <message>
        <source>service.compress.doneTitle</source>
        <translation>Сжатие PDF</translation>
    </message>
    <message>
        <source>service.extractText.doneTitle</source>
        <translation>Извлечение текста</translation>
    </message>
    <message>
        <source>service.pdfToImages.doneTitle</source>
        <translation>PDF в изображения</translation>
    </message>
    <message>
        <source>service.merge.doneTitle</source>
        <translation>Объединение PDF</translation>
    </message>
    <message>
        <source>service.unreachable</source>
        <translation>Не удалось связаться с Tessary, чтобы передать запрос: %1</translation>
    </message>
</context>
</TS>
