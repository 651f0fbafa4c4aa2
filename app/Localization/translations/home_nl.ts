<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir PDF…</source>
        <translation>PDF openen…</translation>
    </message>
    <message>
        <source>batch.subtitle</source>
        <translation>Pas een voorinstelling op veel bestanden tegelijk toe</translation>
    </message>
    <message>
        <source>batch.title</source>
        <translation>Batchverwerking</translation>
    </message>
    <message>
        <source>certSign.cardSubtitle</source>
        <translation>Onderteken een PDF met een digitaal certificaat (PAdES)</translation>
    </message>
    <message>
        <source>certSign.title</source>
        <translation>Ondertekenen met certificaat</translation>
    </message>
    <message>
        <source>home.drop.hint</source>
        <translation>Sleep hier een PDF naartoe of open er een</translation>
    </message>
    <message>
        <source>home.local.badge</source>
        <translation>100% lokaal · geen netwerk</translation>
    </message>
    <message>
        <source>home.recent.open</source>
        <translation>‘%1’ openen</translation>
    </message>
    <message>
        <source>home.recents.title</source>
        <translation>Recente bestanden</translation>
    </message>
    <message>
        <source>home.tagline</source>
        <translation>PDF-hulpmiddelen die op je computer werken, zonder internet.</translation>
    </message>
    <message>
        <source>Rota, une, protege y transforma tu PDF sin que salga de tu Mac.</source>
        <translation>Draai, voeg samen, beveilig en bewerk je PDF zonder dat hij je computer verlaat.</translation>
    </message>
    <message>
        <source>watch.cardSubtitle</source>
        <translation>Verwerk elke nieuwe PDF in een map automatisch</translation>
    </message>
    <message>
        <source>watch.title</source>
        <translation>Bewaakte mappen</translation>
    </message>
</context>
</TS>
