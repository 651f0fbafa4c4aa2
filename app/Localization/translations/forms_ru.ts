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
</context>
</TS>
