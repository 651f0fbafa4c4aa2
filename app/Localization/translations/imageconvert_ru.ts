<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imageConvert.pickTitle</source>
        <translation>Выберите изображение</translation>
    </message>
    <message>
        <source>imageConvert.dropSubtitle</source>
        <translation>PNG, JPEG, WebP или SVG</translation>
    </message>
    <message>
        <source>Seleccionar archivo</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>imageConvert.formatPng</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>imageConvert.formatJpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>imageConvert.formatWebp</source>
        <translation>WebP</translation>
    </message>
    <message>
        <source>imageConvert.formatSvg</source>
        <translation>SVG</translation>
    </message>
    <message>
        <source>imageConvert.formatUnknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>imageConvert.unsupported</source>
        <translation>Этот файл не является изображением PNG, JPEG, WebP или SVG, которое можно преобразовать.</translation>
    </message>
    <message>
        <source>imageConvert.detected</source>
        <translation>Определено: %1 · %2</translation>
    </message>
    <message>
        <source>imageConvert.sameFormatNote</source>
        <translation>Изображение уже в этом формате: оно будет перекодировано.</translation>
    </message>
    <message>
        <source>imageConvert.target</source>
        <translation>Преобразовать в</translation>
    </message>
    <message>
        <source>imageConvert.qualityLabel</source>
        <translation>Качество: %1</translation>
    </message>
    <message>
        <source>imageConvert.losslessNote</source>
        <translation>Без потерь: все пиксели сохраняются.</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleLabel</source>
        <translation>Масштаб: %1×</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleHint</source>
        <translation>Рисунок растеризуется в размере, умноженном на масштаб.</translation>
    </message>
    <message>
        <source>imageConvert.jpegAlphaWarning</source>
        <translation>JPEG не поддерживает прозрачность: прозрачные области станут белыми.</translation>
    </message>
    <message>
        <source>imageConvert.cta</source>
        <translation>Преобразовать изображение</translation>
    </message>
    <message>
        <source>imageConvert.converting</source>
        <translation>Преобразование…</translation>
    </message>
    <message>
        <source>imageConvert.success</source>
        <translation>Сохранено: %1 (%2).</translation>
    </message>
    <message>
        <source>imageConvert.notAboutThisPdf</source>
        <translation>Преобразование изображений не использует этот PDF: оно открывается в отдельном окне.</translation>
    </message>
    <message>
        <source>imageConvert.openWindow</source>
        <translation>Открыть окно</translation>
    </message>
    <message>
        <source>imageConvert.wouldReplaceSource</source>
        <translation>Не сохранено: результат заменил бы исходное изображение. Выберите другое имя.</translation>
    </message>
</context>
</TS>
