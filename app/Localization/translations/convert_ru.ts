<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imagesToPdf.mode.picker</source>
        <translation>Использование изображений</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.append</source>
        <translation>В текущий</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.newDocument</source>
        <translation>Новый документ</translation>
    </message>
    <message>
        <source>imagesToPdf.action.append</source>
        <translation>Добавить в PDF…</translation>
    </message>
    <message>
        <source>imagesToPdf.action.new</source>
        <translation>Создать новый PDF…</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.append</source>
        <translation>Выберите изображения JPEG или PNG: они будут добавлены страницами в конец этого документа.</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.new</source>
        <translation>Выберите изображения JPEG или PNG: будет создан новый документ, по странице на изображение.</translation>
    </message>
    <message>
        <source>pdfToImages.resolutionStepper</source>
        <translation>Разрешение: %1 dpi</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Se te pedirá elegir una carpeta de destino.</source>
        <translation>Вас попросят выбрать папку назначения.</translation>
    </message>
    <message>
        <source>Exportar imágenes…</source>
        <translation>Экспорт изображений…</translation>
    </message>
    <message>
        <source>Renderizando…</source>
        <translation>Отрисовка…</translation>
    </message>
    <message>
        <source>Extraer texto</source>
        <translation>Извлечь текст</translation>
    </message>
    <message>
        <source>Extrayendo…</source>
        <translation>Извлечение…</translation>
    </message>
    <message>
        <source>Guardar como .txt…</source>
        <translation>Сохранить как .txt…</translation>
    </message>
    <message>
        <source>extractText.resultLabel</source>
        <translation>Извлечённый текст</translation>
    </message>
    <message>
        <source>splitBySize.maxSize</source>
        <translation>Максимальный размер части: %1 МБ</translation>
    </message>
    <message>
        <source>splitBySize.maxSizeHint</source>
        <translation>Каждая часть содержит идущие подряд страницы и не превышает этого размера. Страница, которая одна больше него, попадает в отдельную часть.</translation>
    </message>
    <message>
        <source>splitBySize.keepsOriginal</source>
        <translation>Открытый документ не меняется: части сохраняются как новые файлы.</translation>
    </message>
    <message>
        <source>splitBySize.calculate</source>
        <translation>Рассчитать части</translation>
    </message>
    <message>
        <source>splitBySize.calculating</source>
        <translation>Расчёт…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.save</source>
        <translation>
            <numerusform>Сохранить %1 часть…</numerusform>
            <numerusform>Сохранить %1 части…</numerusform>
            <numerusform>Сохранить %1 частей…</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.saving</source>
        <translation>Сохранение частей…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary</source>
        <translation>
            <numerusform>%1 часть · %2</numerusform>
            <numerusform>%1 части · %2</numerusform>
            <numerusform>%1 частей · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary/%2</source>
        <translation>
            <numerusform>всего %2 страница</numerusform>
            <numerusform>всего %2 страницы</numerusform>
            <numerusform>всего %2 страниц</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.limitLine</source>
        <translation>Предел на часть: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedWarning</source>
        <translation>Страницы, которые сами по себе превышают предел: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedHint</source>
        <translation>Эти страницы попадут в отдельные части больше предела. Если сначала сжать документ, они могут уменьшиться.</translation>
    </message>
    <message>
        <source>splitBySize.partSingle</source>
        <translation>Страница %1</translation>
    </message>
    <message>
        <source>splitBySize.partRange</source>
        <translation>Страницы %1–%2</translation>
    </message>
    <message>
        <source>splitBySize.partsList</source>
        <translation>Части</translation>
    </message>
    <message>
        <source>pdfToImages.savedInFolder</source>
        <translation>Изображения будут сохранены в папку «%1».</translation>
    </message>
</context>
</TS>
