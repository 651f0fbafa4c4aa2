<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.suffix.compressed</source>
        <translation>-сжатый</translation>
    </message>
    <message>
        <source>suffix.rotated</source>
        <translation>-повёрнутый</translation>
    </message>
    <message>
        <source>suffix.noMetadata</source>
        <translation>-без-метаданных</translation>
    </message>
    <message>
        <source>suffix.watermark</source>
        <translation>-водяной-знак</translation>
    </message>
    <message>
        <source>suffix.numbered</source>
        <translation>-пронумерованный</translation>
    </message>
    <message>
        <source>suffix.protected</source>
        <translation>-защищённый</translation>
    </message>
    <message>
        <source>suffix.sanitized</source>
        <translation>-очищенный</translation>
    </message>
    <message>
        <source>suffix.noAnnotations</source>
        <translation>-без-аннотаций</translation>
    </message>
    <message>
        <source>suffix.flattened</source>
        <translation>-зафиксированный</translation>
    </message>
    <message>
        <source>suffix.nUp</source>
        <translation>-n-на-лист</translation>
    </message>
    <message>
        <source>suffix.resized</source>
        <translation>-масштабированный</translation>
    </message>
    <message>
        <source>suffix.processed</source>
        <translation>-обработанный</translation>
    </message>
    <message>
        <source>preset.untitled</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>batch.missingPassword</source>
        <translation>Не указан пароль для защиты PDF.</translation>
    </message>
    <message>
        <source>batch.stepAfterProtect</source>
        <translation>После защиты нельзя выполнить другой шаг: PDF уже зашифрован. Поставьте защиту последней.</translation>
    </message>
    <message>
        <source>batch.notRegularFile</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>batch.chooseFolder</source>
        <translation>Выберите папку для результатов.</translation>
    </message>
</context>
</TS>
