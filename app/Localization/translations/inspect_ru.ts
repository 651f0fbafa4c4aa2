<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>pdfInfo.inspect</source>
        <translation>Проверить PDF</translation>
    </message>
    <message>
        <source>pdfInfo.inspecting</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>pdfInfo.version</source>
        <translation>Версия PDF</translation>
    </message>
    <message>
        <source>pdfInfo.pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>pdfInfo.fileSize</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>pdfInfo.pageSize</source>
        <translation>Размер страницы</translation>
    </message>
    <message>
        <source>pdfInfo.encrypted</source>
        <translation>Защищён паролем</translation>
    </message>
    <message>
        <source>pdfInfo.formFields</source>
        <translation>Поля формы: %1</translation>
    </message>
    <message>
        <source>pdfInfo.annotations</source>
        <translation>Аннотации: %1</translation>
    </message>
    <message>
        <source>pdfInfo.attachments</source>
        <translation>Вложения (%1)</translation>
    </message>
    <message>
        <source>pdfInfo.xmp</source>
        <translation>Метаданные XMP</translation>
    </message>
    <message>
        <source>pdfInfo.activeContentWarning</source>
        <translation>Содержит JavaScript или автоматическое действие</translation>
    </message>
    <message>
        <source>pdfInfo.noMetadata</source>
        <translation>Метаданных сведений о документе нет.</translation>
    </message>
    <message>
        <source>pdfInfo.metadataCaption</source>
        <translation>Сведения о документе</translation>
    </message>
    <message>
        <source>pdfInfo.fieldTitle</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>pdfInfo.fieldAuthor</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>pdfInfo.fieldSubject</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>pdfInfo.fieldKeywords</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreator</source>
        <translation>Создано в</translation>
    </message>
    <message>
        <source>pdfInfo.fieldProducer</source>
        <translation>Программа PDF</translation>
    </message>
    <message>
        <source>pdfInfo.fieldDates</source>
        <translation>Даты создания и изменения</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreated</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>pdfInfo.fieldModified</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>pdfInfo.stripLegend</source>
        <translation>Удаляемые метаданные</translation>
    </message>
    <message>
        <source>pdfInfo.annotationAuthors</source>
        <translation>Авторы аннотаций</translation>
    </message>
    <message>
        <source>pdfInfo.cta</source>
        <translation>Удалить метаданные</translation>
    </message>
    <message>
        <source>pdfInfo.stripping</source>
        <translation>Удаление метаданных…</translation>
    </message>
    <message>
        <source>pdfInfo.stripHint</source>
        <translation>Страницы не меняются. Отмена возвращает метаданные.</translation>
    </message>
    <message>
        <source>sanitize.inspect</source>
        <translation>Проверить активное содержимое</translation>
    </message>
    <message>
        <source>sanitize.inspecting</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>sanitize.clean</source>
        <translation>Активного содержимого нет: документ чист.</translation>
    </message>
    <message>
        <source>sanitize.foundLegend</source>
        <translation>Найдено</translation>
    </message>
    <message>
        <source>sanitize.javaScript</source>
        <translation>Действия JavaScript: %1</translation>
    </message>
    <message>
        <source>sanitize.openAction</source>
        <translation>Действия при открытии: %1</translation>
    </message>
    <message>
        <source>sanitize.pageActions</source>
        <translation>Действия страниц: %1</translation>
    </message>
    <message>
        <source>sanitize.annotationActions</source>
        <translation>Действия аннотаций и полей: %1</translation>
    </message>
    <message>
        <source>sanitize.launch</source>
        <translation>Действия, запускающие программы: %1</translation>
    </message>
    <message>
        <source>sanitize.submit</source>
        <translation>Отправка форм: %1</translation>
    </message>
    <message>
        <source>sanitize.xfa</source>
        <translation>Формы XFA: %1</translation>
    </message>
    <message>
        <source>sanitize.other</source>
        <translation>Другие действия: %1</translation>
    </message>
    <message>
        <source>sanitize.embeddedFiles</source>
        <translation>Встроенные файлы: %1</translation>
    </message>
    <message>
        <source>sanitize.keepAttachments</source>
        <translation>Сохранить встроенные файлы</translation>
    </message>
    <message>
        <source>sanitize.attachmentsWarning</source>
        <translation>Встроенный файл может содержать что угодно, в том числе программы. Сохраняйте их, только если доверяете источнику.</translation>
    </message>
    <message>
        <source>sanitize.cta</source>
        <translation>Удалить активное содержимое</translation>
    </message>
    <message>
        <source>sanitize.cleaning</source>
        <translation>Очистка…</translation>
    </message>
    <message>
        <source>sanitize.hint</source>
        <translation>Скрипты и действия удаляются; содержимое страниц остаётся. Отмена возвращает всё.</translation>
    </message>
    <message>
        <source>removeAnnotations.inspect</source>
        <translation>Подсчитать аннотации</translation>
    </message>
    <message>
        <source>removeAnnotations.inspecting</source>
        <translation>Подсчёт…</translation>
    </message>
    <message>
        <source>removeAnnotations.none</source>
        <translation>Нет аннотаций, которые можно удалить.</translation>
    </message>
    <message>
        <source>removeAnnotations.legend</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>removeAnnotations.comments</source>
        <translation>Комментарии и заметки (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.marks</source>
        <translation>Выделения и пометки (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.stamps</source>
        <translation>Штампы (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.links</source>
        <translation>Ссылки (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.linksWarning</source>
        <translation>Ссылки на страницах перестанут работать, в том числе ссылки оглавления.</translation>
    </message>
    <message>
        <source>removeAnnotations.cta</source>
        <translation>Удалить аннотации</translation>
    </message>
    <message>
        <source>removeAnnotations.removing</source>
        <translation>Удаление аннотаций…</translation>
    </message>
    <message>
        <source>removeAnnotations.widgets</source>
        <translation>Поля форм, которые останутся: %1</translation>
    </message>
    <message>
        <source>removeAnnotations.other</source>
        <translation>Другие аннотации, которые останутся: %1</translation>
    </message>
</context>
</TS>
