<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir PDF…</source>
        <translation>Abrir PDF…</translation>
    </message>
    <message>
        <source>batch.subtitle</source>
        <translation>Aplique uma predefinição a vários ficheiros de uma vez</translation>
    </message>
    <message>
        <source>batch.title</source>
        <translation>Processamento em lote</translation>
    </message>
    <message>
        <source>certSign.cardSubtitle</source>
        <translation>Assine um PDF com um certificado digital (PAdES)</translation>
    </message>
    <message>
        <source>certSign.title</source>
        <translation>Assinatura com certificado</translation>
    </message>
    <message>
        <source>home.drop.hint</source>
        <translation>Largue um PDF aqui ou abra um</translation>
    </message>
    <message>
        <source>home.local.badge</source>
        <translation>100% local · sem rede</translation>
    </message>
    <message>
        <source>home.recent.open</source>
        <translation>Abrir «%1»</translation>
    </message>
    <message>
        <source>home.recents.title</source>
        <translation>Ficheiros recentes</translation>
    </message>
    <message>
        <source>home.tagline</source>
        <translation>Ferramentas de PDF que funcionam no seu computador, sem internet.</translation>
    </message>
    <message>
        <source>Rota, une, protege y transforma tu PDF sin que salga de tu Mac.</source>
        <translation>Rode, junte, proteja e transforme o seu PDF sem que ele saia do seu computador.</translation>
    </message>
    <message>
        <source>watch.cardSubtitle</source>
        <translation>Processe automaticamente cada novo PDF de uma pasta</translation>
    </message>
    <message>
        <source>watch.title</source>
        <translation>Pastas vigiadas</translation>
    </message>
</context>
</TS>
