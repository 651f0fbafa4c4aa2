<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir PDF…</source>
        <translation>Open PDF…</translation>
    </message>
    <message>
        <source>batch.subtitle</source>
        <translation>Apply a preset to many files at once</translation>
    </message>
    <message>
        <source>batch.title</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>certSign.cardSubtitle</source>
        <translation>Sign a PDF with a digital certificate (PAdES)</translation>
    </message>
    <message>
        <source>certSign.title</source>
        <translation>Sign with certificate</translation>
    </message>
    <message>
        <source>Este archivo nunca sale de tu Mac. La app no hace ninguna petición de red al procesarlo.</source>
        <translation>This file never leaves your computer. The app makes no network request while processing it.</translation>
    </message>
    <message>
        <source>home.drop.hint</source>
        <translation>Drop a PDF here or open one</translation>
    </message>
    <message>
        <source>home.local.badge</source>
        <translation>100% local · no network</translation>
    </message>
    <message>
        <source>home.recent.open</source>
        <translation>Open “%1”</translation>
    </message>
    <message>
        <source>home.recents.title</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>home.tagline</source>
        <translation>PDF tools that work on your computer, offline.</translation>
    </message>
    <message>
        <source>Rota, une, protege y transforma tu PDF sin que salga de tu Mac.</source>
        <translation>Rotate, merge, protect and transform your PDF without it leaving your computer.</translation>
    </message>
    <message>
        <source>watch.cardSubtitle</source>
        <translation>Process every new PDF in a folder automatically</translation>
    </message>
    <message>
        <source>watch.title</source>
        <translation>Watched folders</translation>
    </message>
</context>
</TS>
