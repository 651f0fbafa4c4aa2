<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anotación editada.</source>
        <translation>Annotatie bewerkt.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>Tekening toegevoegd.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>Notitie bewerken</translation>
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
        <translation>Typ de tekst…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>Typ de notitie…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>Notitie toegevoegd.</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>Markering toegepast.</translation>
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
        <translation>Er is geen tekst om voor te lezen.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>Wordt voorgelezen.</translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>Onderstreping toegepast.</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>Doorhaling toegepast.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>Tekst toegevoegd.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>Vrije tekst</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
</TS>
