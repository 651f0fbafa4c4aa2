<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anotación editada.</source>
        <translation>Zmieniono adnotację.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>Dodano rysunek.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>Edytuj notatkę</translation>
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
        <translation>Wpisz tekst…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>Wpisz notatkę…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>Dodano notatkę.</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>Zastosowano wyróżnienie.</translation>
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
        <translation>Brak tekstu do przeczytania.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>Czytanie na głos.</translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>Zastosowano podkreślenie.</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>Zastosowano przekreślenie.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>Dodano tekst.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>Dowolny tekst</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
</TS>
