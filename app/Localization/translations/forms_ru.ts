<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>compress.images.toggle</source>
        <translation>Также уменьшить разрешение фотографий</translation>
    </message>
    <message>
        <source>compress.images.resolution</source>
        <translation>Разрешение: %1 dpi</translation>
    </message>
    <message>
        <source>compress.images.hint</source>
        <translation>Фотографии с более высоким разрешением пересжимаются в JPEG. Текст и векторная графика не меняются.</translation>
    </message>
    <message>
        <source>Comprimir PDF</source>
        <translation>Сжать PDF</translation>
    </message>
    <message>
        <source>common.applying</source>
        <translation>Применение…</translation>
    </message>
    <message>
        <source>nUp.layout</source>
        <translation>Страниц на листе</translation>
    </message>
    <message>
        <source>nUp.orientation</source>
        <translation>Ориентация листа</translation>
    </message>
    <message>
        <source>nUp.portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>nUp.landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>nUp.marginStepper</source>
        <translation>Поле: %1 пт</translation>
    </message>
    <message>
        <source>nUp.gutterStepper</source>
        <translation>Промежуток: %1 пт</translation>
    </message>
    <message>
        <source>nUp.border</source>
        <translation>Рамка вокруг каждой страницы</translation>
    </message>
    <message>
        <source>common.rebuildWarning</source>
        <translation>Документ создаётся заново: аннотации, ссылки, поля форм и закладки исходных страниц не сохраняются.</translation>
    </message>
    <message>
        <source>nUp.cta</source>
        <translation>Разместить страницы</translation>
    </message>
    <message>
        <source>nUp.processing</source>
        <translation>Размещение…</translation>
    </message>
    <message>
        <source>stepper.decrease</source>
        <translation>Меньше</translation>
    </message>
    <message>
        <source>stepper.increase</source>
        <translation>Больше</translation>
    </message>
    <message numerus="yes">
        <source>nUp.layoutOption</source>
        <translation>
            <numerusform>%1 страница на листе</numerusform>
            <numerusform>%1 страницы на листе</numerusform>
            <numerusform>%1 страниц на листе</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview</source>
        <translation>
            <numerusform>%1 страница → %2</numerusform>
            <numerusform>%1 страницы → %2</numerusform>
            <numerusform>%1 страниц → %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview/%2</source>
        <translation>
            <numerusform>%2 лист</numerusform>
            <numerusform>%2 листа</numerusform>
            <numerusform>%2 листов</numerusform>
        </translation>
    </message>
    <message>
        <source>Ángulo</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Rotar PDF</source>
        <translation>Повернуть PDF</translation>
    </message>
    <message>
        <source>Rotando…</source>
        <translation>Поворот…</translation>
    </message>
    <message>
        <source>Rectángulo en puntos PDF (72pt = 1 pulgada).</source>
        <translation>Прямоугольник в пунктах PDF (72 пт = 1 дюйм).</translation>
    </message>
    <message>
        <source>También ajustar /MediaBox</source>
        <translation>Также изменить /MediaBox</translation>
    </message>
    <message>
        <source>Recortar PDF</source>
        <translation>Обрезать PDF</translation>
    </message>
    <message>
        <source>Recortando…</source>
        <translation>Обрезка…</translation>
    </message>
    <message>
        <source>common.percent</source>
        <translation>%1 %%</translation>
    </message>
    <message>
        <source>files.unreadable</source>
        <translation>Не удалось прочитать: %1</translation>
    </message>
    <message>
        <source>watermark.opacityLabel</source>
        <translation>Непрозрачность: %1</translation>
    </message>
    <message>
        <source>overlay.opacityLabel</source>
        <translation>Непрозрачность: %1</translation>
    </message>
</context>
</TS>
