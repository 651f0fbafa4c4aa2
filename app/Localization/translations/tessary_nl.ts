<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.invalidArgument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.parse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.wrongPassword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>output.folderPanel.title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save.failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save.fixedFolderUnavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>search.matchCount</source>
        <translation type="unfinished"><numerusform></numerusform></translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
