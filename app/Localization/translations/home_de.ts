<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir PDF…</source>
        <translation>PDF öffnen …</translation>
    </message>
    <message>
        <source>batch.subtitle</source>
        <translation>Eine Voreinstellung auf viele Dateien zugleich anwenden</translation>
    </message>
    <message>
        <source>batch.title</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>certSign.cardSubtitle</source>
        <translation>Ein PDF mit einem digitalen Zertifikat signieren (PAdES)</translation>
    </message>
    <message>
        <source>certSign.title</source>
        <translation>Mit Zertifikat signieren</translation>
    </message>
    <message>
        <source>home.drop.hint</source>
        <translation>PDF hier ablegen oder öffnen</translation>
    </message>
    <message>
        <source>home.local.badge</source>
        <translation>100 % lokal · ohne Netzwerk</translation>
    </message>
    <message>
        <source>home.recent.open</source>
        <translation>„%1“ öffnen</translation>
    </message>
    <message>
        <source>home.recents.title</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>home.tagline</source>
        <translation>PDF-Werkzeuge, die auf Ihrem Computer arbeiten – ganz ohne Internet.</translation>
    </message>
    <message>
        <source>Rota, une, protege y transforma tu PDF sin que salga de tu Mac.</source>
        <translation>Drehen, zusammenführen, schützen und umwandeln – Ihr PDF verlässt dabei nie Ihren Computer.</translation>
    </message>
    <message>
        <source>watch.cardSubtitle</source>
        <translation>Jedes neue PDF in einem Ordner automatisch verarbeiten</translation>
    </message>
    <message>
        <source>watch.title</source>
        <translation>Überwachte Ordner</translation>
    </message>
</context>
</TS>
