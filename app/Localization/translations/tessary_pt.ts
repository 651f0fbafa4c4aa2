<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anotación editada.</source>
        <translation>Anotação editada.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>Desenho adicionado.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>Editar nota</translation>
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
        <source>Escribe el texto…</source>
        <translation>Escreva o texto…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>Escreva a nota…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>Nota adicionada.</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>Realce aplicado.</translation>
    </message>
    <message>
        <source>save.failed</source>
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
    <message>
        <source>speak.noText</source>
        <translation>Não há texto para ler.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>A ler em voz alta.</translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>Sublinhado aplicado.</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>Tachado aplicado.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>Texto adicionado.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>Texto livre</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
