<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Abrir un PDF</source>
        <translation>Ein PDF öffnen</translation>
    </message>
    <message>
        <source>Aplicar orden</source>
        <translation>Reihenfolge anwenden</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Deshacer el último cambio</source>
        <translation>Letzte Änderung rückgängig machen</translation>
    </message>
    <message numerus="yes">
        <source>doc.selection.count</source>
        <translation>
            <numerusform>%1 Seite ausgewählt</numerusform>
            <numerusform>%1 Seiten ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>outline.empty</source>
        <translation>Dieses Dokument hat keine Gliederung.</translation>
    </message>
    <message>
        <source>page.indicator</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Quitar selección</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>rail.mode</source>
        <translation>Inhalt der Seitenleiste</translation>
    </message>
    <message>
        <source>rail.moved</source>
        <translation>Seite %1 an Position %2 verschoben</translation>
    </message>
    <message>
        <source>rail.moveDown</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>rail.moveToEnd</source>
        <translation>An das Ende</translation>
    </message>
    <message>
        <source>rail.moveToStart</source>
        <translation>An den Anfang</translation>
    </message>
    <message>
        <source>rail.moveUp</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>rail.outline</source>
        <translation>Gliederung</translation>
    </message>
    <message>
        <source>rail.pageLabel</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>rail.thumbnails</source>
        <translation>Miniaturen</translation>
    </message>
    <message>
        <source>tab.a11y.active</source>
        <translation>Aktiver Tab</translation>
    </message>
    <message>
        <source>tab.a11y.modified</source>
        <translation>Nicht gespeicherte Änderungen</translation>
    </message>
    <message>
        <source>tab.all</source>
        <translation>Alle Tabs</translation>
    </message>
    <message>
        <source>tab.list</source>
        <translation>Geöffnete Dokumente</translation>
    </message>
    <message>
        <source>tab.close</source>
        <translation>Tab schließen</translation>
    </message>
    <message>
        <source>tab.close.named</source>
        <translation>%1 schließen</translation>
    </message>
    <message>
        <source>tab.new</source>
        <translation>Neuer Tab</translation>
    </message>
    <message>
        <source>tab.tearOff</source>
        <translation>In neues Fenster verschieben</translation>
    </message>
    <message>
        <source>view.goToPage</source>
        <translation>Zu Seite wechseln</translation>
    </message>
    <message>
        <source>view.zoomField.hint</source>
        <translation>Zoom in Prozent: Wert eingeben und Eingabetaste drücken</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>Zurück zur Startseite</translation>
    </message>
    <message>
        <source>rail.pageList</source>
        <translation>Seitenminiaturen</translation>
    </message>
</context>
</TS>
