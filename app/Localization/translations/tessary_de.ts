<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anotación editada.</source>
        <translation>Anmerkung bearbeitet.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>Zeichnung hinzugefügt.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>Notiz bearbeiten</translation>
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
        <translation>Text eingeben …</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>Notiz eingeben …</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>Notiz hinzugefügt.</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>Hervorhebung angewendet.</translation>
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
        <translation>Es gibt keinen Text zum Vorlesen.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>Wird vorgelesen.</translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>Unterstreichung angewendet.</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>Durchstreichung angewendet.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>Text hinzugefügt.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>Freitext</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
