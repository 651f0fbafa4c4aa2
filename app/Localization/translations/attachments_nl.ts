<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message numerus="yes">
        <source>attachments.foundLegend</source>
        <translation>
            <numerusform>%1 bijlage</numerusform>
            <numerusform>%1 bijlagen</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.notEncryptedWarning</source>
        <translation>Bijlagen zijn niet versleuteld: iedereen die de PDF opent, kan ze uitpakken.</translation>
    </message>
    <message>
        <source>attachments.none</source>
        <translation>Deze PDF heeft geen bijlagen.</translation>
    </message>
    <message>
        <source>attachments.extract</source>
        <translation>Uitpakken</translation>
    </message>
    <message>
        <source>attachments.extractNamed</source>
        <translation>‘%1’ uitpakken</translation>
    </message>
    <message>
        <source>attachments.sourceNames</source>
        <translation>Documentbijlage</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotation</source>
        <translation>Annotatie</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotationPage</source>
        <translation>Annotatie op pagina %1</translation>
    </message>
    <message>
        <source>attachments.attachedAs</source>
        <translation>Bijgevoegd als: %1</translation>
    </message>
    <message numerus="yes">
        <source>attachments.keptCount</source>
        <translation>
            <numerusform>%1 bestaande bijlage behouden</numerusform>
            <numerusform>%1 bestaande bijlagen behouden</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removedList</source>
        <translation>Verwijderd: %1</translation>
    </message>
    <message>
        <source>attachments.removedBytes</source>
        <translation>Het bestand is %1 kleiner.</translation>
    </message>
    <message>
        <source>attachments.grewBytes</source>
        <translation>Door het herschrijven is het bestand %1 groter geworden.</translation>
    </message>
    <message>
        <source>attachments.nothingRemoved</source>
        <translation>Niets verwijderd: geen naam kwam overeen met een bijlage.</translation>
    </message>
    <message>
        <source>attachments.notFound</source>
        <translation>Niet gevonden: %1</translation>
    </message>
    <message>
        <source>attachments.add</source>
        <translation>Bestanden bijvoegen…</translation>
    </message>
    <message>
        <source>attachments.adding</source>
        <translation>Bezig met bijvoegen…</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removeSelected</source>
        <translation>
            <numerusform>%1 geselecteerde verwijderen</numerusform>
            <numerusform>%1 geselecteerde verwijderen</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removing</source>
        <translation>Bezig met verwijderen…</translation>
    </message>
    <message>
        <source>attachments.limitsHint</source>
        <translation>Tot 20 bestanden en 52,4 MB in totaal per keer.</translation>
    </message>
    <message>
        <source>attachments.keyboardHint</source>
        <translation>Spatie vinkt een bijlage aan; Enter pakt hem uit.</translation>
    </message>
</context>
</TS>
