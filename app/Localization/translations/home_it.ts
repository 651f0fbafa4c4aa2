<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir PDF…</source>
        <translation>Apri PDF…</translation>
    </message>
    <message>
        <source>batch.subtitle</source>
        <translation>Applica un preset a molti file contemporaneamente</translation>
    </message>
    <message>
        <source>batch.title</source>
        <translation>Elaborazione in serie</translation>
    </message>
    <message>
        <source>certSign.cardSubtitle</source>
        <translation>Firma un PDF con un certificato digitale (PAdES)</translation>
    </message>
    <message>
        <source>certSign.title</source>
        <translation>Firma con certificato</translation>
    </message>
    <message>
        <source>home.drop.hint</source>
        <translation>Trascina qui un PDF o aprine uno</translation>
    </message>
    <message>
        <source>home.local.badge</source>
        <translation>100% locale · senza rete</translation>
    </message>
    <message>
        <source>home.recent.open</source>
        <translation>Apri «%1»</translation>
    </message>
    <message>
        <source>home.recents.title</source>
        <translation>File recenti</translation>
    </message>
    <message>
        <source>home.tagline</source>
        <translation>Strumenti PDF che lavorano sul tuo computer, senza connessione.</translation>
    </message>
    <message>
        <source>Rota, une, protege y transforma tu PDF sin que salga de tu Mac.</source>
        <translation>Ruota, unisci, proteggi e trasforma il tuo PDF senza che lasci il tuo computer.</translation>
    </message>
    <message>
        <source>watch.cardSubtitle</source>
        <translation>Elabora automaticamente ogni nuovo PDF di una cartella</translation>
    </message>
    <message>
        <source>watch.title</source>
        <translation>Cartelle monitorate</translation>
    </message>
</context>
</TS>
