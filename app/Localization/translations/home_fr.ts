<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir PDF…</source>
        <translation>Ouvrir un PDF…</translation>
    </message>
    <message>
        <source>batch.subtitle</source>
        <translation>Appliquez un préréglage à plusieurs fichiers à la fois</translation>
    </message>
    <message>
        <source>batch.title</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>certSign.cardSubtitle</source>
        <translation>Signez un PDF avec un certificat numérique (PAdES)</translation>
    </message>
    <message>
        <source>certSign.title</source>
        <translation>Signature par certificat</translation>
    </message>
    <message>
        <source>home.drop.hint</source>
        <translation>Déposez un PDF ici ou ouvrez-en un</translation>
    </message>
    <message>
        <source>home.local.badge</source>
        <translation>100 % local · sans réseau</translation>
    </message>
    <message>
        <source>home.recent.open</source>
        <translation>Ouvrir « %1 »</translation>
    </message>
    <message>
        <source>home.recents.title</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>home.tagline</source>
        <translation>Des outils PDF qui travaillent sur votre ordinateur, hors ligne.</translation>
    </message>
    <message>
        <source>Rota, une, protege y transforma tu PDF sin que salga de tu Mac.</source>
        <translation>Faites pivoter, fusionnez, protégez et transformez votre PDF sans qu’il quitte votre ordinateur.</translation>
    </message>
    <message>
        <source>watch.cardSubtitle</source>
        <translation>Traitez automatiquement chaque nouveau PDF d’un dossier</translation>
    </message>
    <message>
        <source>watch.title</source>
        <translation>Dossiers surveillés</translation>
    </message>
</context>
</TS>
