<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>direct.updates.title</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>direct.updates.automatic</source>
        <translation>Automatycznie szukaj aktualizacji</translation>
    </message>
    <message>
        <source>direct.updates.checkNow</source>
        <translation>Sprawdź teraz</translation>
    </message>
    <message>
        <source>direct.updates.check</source>
        <translation>Sprawdź aktualizacje…</translation>
    </message>
</context>
</TS>
