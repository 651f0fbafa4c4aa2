<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Abrir un PDF</source>
        <translation>Apri un PDF</translation>
    </message>
    <message>
        <source>Aplicar orden</source>
        <translation>Applica ordine</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Deshacer el último cambio</source>
        <translation>Annulla l’ultima modifica</translation>
    </message>
    <message numerus="yes">
        <source>doc.selection.count</source>
        <translation>
            <numerusform>%1 pagina selezionata</numerusform>
            <numerusform>%1 pagine selezionate</numerusform>
        </translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>outline.empty</source>
        <translation>Questo documento non ha un indice.</translation>
    </message>
    <message>
        <source>page.indicator</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Quitar selección</source>
        <translation>Deseleziona</translation>
    </message>
    <message>
        <source>rail.mode</source>
        <translation>Contenuto della barra laterale</translation>
    </message>
    <message>
        <source>rail.moved</source>
        <translation>Pagina %1 spostata in posizione %2</translation>
    </message>
    <message>
        <source>rail.moveDown</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>rail.moveToEnd</source>
        <translation>Sposta alla fine</translation>
    </message>
    <message>
        <source>rail.moveToStart</source>
        <translation>Sposta all’inizio</translation>
    </message>
    <message>
        <source>rail.moveUp</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>rail.outline</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>rail.pageLabel</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>rail.thumbnails</source>
        <translation>Miniature</translation>
    </message>
    <message>
        <source>tab.a11y.active</source>
        <translation>Scheda attiva</translation>
    </message>
    <message>
        <source>tab.a11y.modified</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>tab.all</source>
        <translation>Tutte le schede</translation>
    </message>
    <message>
        <source>tab.list</source>
        <translation>Documenti aperti</translation>
    </message>
    <message>
        <source>tab.close</source>
        <translation>Chiudi scheda</translation>
    </message>
    <message>
        <source>tab.close.named</source>
        <translation>Chiudi %1</translation>
    </message>
    <message>
        <source>tab.new</source>
        <translation>Nuova scheda</translation>
    </message>
    <message>
        <source>tab.tearOff</source>
        <translation>Sposta in una nuova finestra</translation>
    </message>
    <message>
        <source>view.goToPage</source>
        <translation>Vai alla pagina</translation>
    </message>
    <message>
        <source>view.zoomField.hint</source>
        <translation>Zoom in percentuale: digita un valore e premi Invio</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>Torna alla home</translation>
    </message>
    <message>
        <source>rail.pageList</source>
        <translation>Miniature delle pagine</translation>
    </message>
</context>
</TS>
