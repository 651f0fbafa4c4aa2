<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anotación editada.</source>
        <translation>Annotazione modificata.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>Disegno aggiunto.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>Modifica nota</translation>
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
        <translation>Scrivi il testo…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>Scrivi la nota…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>Nota aggiunta.</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>Evidenziazione applicata.</translation>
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
        <translation>Non c’è testo da leggere.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>Lettura ad alta voce.</translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>Sottolineatura applicata.</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>Barrato applicato.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>Testo aggiunto.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>Testo libero</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
</TS>
