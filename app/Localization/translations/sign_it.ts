<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>sign.notQualified</source>
        <translation>Inserisce un’immagine della tua firma sulla pagina. Non è una firma digitale con certificato e non ha valore legale come firma qualificata.</translation>
    </message>
    <message>
        <source>sign.pickImage</source>
        <translation>Scegli l’immagine della firma…</translation>
    </message>
    <message>
        <source>sign.changeImage</source>
        <translation>Cambia immagine…</translation>
    </message>
    <message>
        <source>sign.pngHint</source>
        <translation>Un’immagine PNG con sfondo trasparente rende meglio.</translation>
    </message>
    <message>
        <source>sign.pageStepper</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>sign.previewLabel</source>
        <translation>Posizione della firma</translation>
    </message>
    <message>
        <source>sign.previewHint</source>
        <translation>Trascina il rettangolo o spostalo con le frecce; con Maiusc, a passi di 10 punti.</translation>
    </message>
    <message>
        <source>sign.dragHint</source>
        <translation>Trascina il rettangolo dove deve andare la firma.</translation>
    </message>
    <message>
        <source>sign.widthLabel</source>
        <translation>Larghezza: %1 pt</translation>
    </message>
    <message>
        <source>sign.rotationWarning</source>
        <translation>Questa pagina è ruotata di %1°: la firma viene posta come la pagina appare qui e resta diritta.</translation>
    </message>
    <message>
        <source>sign.cta</source>
        <translation>Inserisci firma</translation>
    </message>
    <message>
        <source>sign.signing</source>
        <translation>Inserimento della firma…</translation>
    </message>
</context>
</TS>
