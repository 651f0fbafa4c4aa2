<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message numerus="yes">
        <source>attachments.foundLegend</source>
        <translation>
            <numerusform>%1 Anhang</numerusform>
            <numerusform>%1 Anhänge</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.notEncryptedWarning</source>
        <translation>Anhänge sind nicht verschlüsselt: Wer das PDF öffnet, kann sie extrahieren.</translation>
    </message>
    <message>
        <source>attachments.none</source>
        <translation>Dieses PDF hat keine Anhänge.</translation>
    </message>
    <message>
        <source>attachments.extract</source>
        <translation>Extrahieren</translation>
    </message>
    <message>
        <source>attachments.extractNamed</source>
        <translation>„%1“ extrahieren</translation>
    </message>
    <message>
        <source>attachments.sourceNames</source>
        <translation>Dokumentanhang</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotation</source>
        <translation>Anmerkung</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotationPage</source>
        <translation>Anmerkung auf Seite %1</translation>
    </message>
    <message>
        <source>attachments.attachedAs</source>
        <translation>Angehängt als: %1</translation>
    </message>
    <message numerus="yes">
        <source>attachments.keptCount</source>
        <translation>
            <numerusform>%1 vorhandener Anhang beibehalten</numerusform>
            <numerusform>%1 vorhandene Anhänge beibehalten</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removedList</source>
        <translation>Entfernt: %1</translation>
    </message>
    <message>
        <source>attachments.removedBytes</source>
        <translation>Die Datei ist um %1 kleiner.</translation>
    </message>
    <message>
        <source>attachments.grewBytes</source>
        <translation>Beim Neuschreiben ist die Datei um %1 gewachsen.</translation>
    </message>
    <message>
        <source>attachments.nothingRemoved</source>
        <translation>Nichts entfernt: Kein Name passte zu einem Anhang.</translation>
    </message>
    <message>
        <source>attachments.notFound</source>
        <translation>Nicht gefunden: %1</translation>
    </message>
    <message>
        <source>attachments.add</source>
        <translation>Dateien anhängen …</translation>
    </message>
    <message>
        <source>attachments.adding</source>
        <translation>Wird angehängt …</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removeSelected</source>
        <translation>
            <numerusform>%1 ausgewählten entfernen</numerusform>
            <numerusform>%1 ausgewählte entfernen</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removing</source>
        <translation>Wird entfernt …</translation>
    </message>
    <message>
        <source>attachments.limitsHint</source>
        <translation>Bis zu 20 Dateien und insgesamt 52,4 MB auf einmal.</translation>
    </message>
    <message>
        <source>attachments.keyboardHint</source>
        <translation>Die Leertaste markiert einen Anhang, die Eingabetaste extrahiert ihn.</translation>
    </message>
</context>
</TS>
