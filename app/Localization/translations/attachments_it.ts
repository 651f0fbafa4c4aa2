<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message numerus="yes">
        <source>attachments.foundLegend</source>
        <translation>
            <numerusform>%1 allegato</numerusform>
            <numerusform>%1 allegati</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.notEncryptedWarning</source>
        <translation>Gli allegati non sono cifrati: chiunque apra il PDF può estrarli.</translation>
    </message>
    <message>
        <source>attachments.none</source>
        <translation>Questo PDF non ha allegati.</translation>
    </message>
    <message>
        <source>attachments.extract</source>
        <translation>Estrai</translation>
    </message>
    <message>
        <source>attachments.extractNamed</source>
        <translation>Estrai «%1»</translation>
    </message>
    <message>
        <source>attachments.sourceNames</source>
        <translation>Allegato del documento</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotation</source>
        <translation>Annotazione</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotationPage</source>
        <translation>Annotazione a pagina %1</translation>
    </message>
    <message>
        <source>attachments.attachedAs</source>
        <translation>Allegato come: %1</translation>
    </message>
    <message numerus="yes">
        <source>attachments.keptCount</source>
        <translation>
            <numerusform>%1 allegato esistente mantenuto</numerusform>
            <numerusform>%1 allegati esistenti mantenuti</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removedList</source>
        <translation>Rimosso: %1</translation>
    </message>
    <message>
        <source>attachments.removedBytes</source>
        <translation>Il file è più leggero di %1.</translation>
    </message>
    <message>
        <source>attachments.grewBytes</source>
        <translation>Riscritto, il file è cresciuto di %1.</translation>
    </message>
    <message>
        <source>attachments.nothingRemoved</source>
        <translation>Nulla è stato rimosso: nessun nome corrispondeva a un allegato.</translation>
    </message>
    <message>
        <source>attachments.notFound</source>
        <translation>Non trovato: %1</translation>
    </message>
    <message>
        <source>attachments.add</source>
        <translation>Allega file…</translation>
    </message>
    <message>
        <source>attachments.adding</source>
        <translation>Allegamento in corso…</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removeSelected</source>
        <translation>
            <numerusform>Rimuovi %1 selezionato</numerusform>
            <numerusform>Rimuovi %1 selezionati</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removing</source>
        <translation>Rimozione in corso…</translation>
    </message>
    <message>
        <source>attachments.limitsHint</source>
        <translation>Fino a 20 file e 52,4 MB in totale per volta.</translation>
    </message>
    <message>
        <source>attachments.keyboardHint</source>
        <translation>Spazio seleziona un allegato; Invio lo estrae.</translation>
    </message>
</context>
</TS>
