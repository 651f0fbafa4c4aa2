<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>direct.updates.title</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>direct.updates.automatic</source>
        <translation>Rechercher les mises à jour automatiquement</translation>
    </message>
    <message>
        <source>direct.updates.checkNow</source>
        <translation>Rechercher maintenant</translation>
    </message>
    <message>
        <source>direct.updates.check</source>
        <translation>Rechercher les mises à jour…</translation>
    </message>
</context>
</TS>
