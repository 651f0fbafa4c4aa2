<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>direct.updates.title</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>direct.updates.automatic</source>
        <translation>Проверять обновления автоматически</translation>
    </message>
    <message>
        <source>direct.updates.checkNow</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>direct.updates.check</source>
        <translation>Проверить обновления…</translation>
    </message>
</context>
</TS>
