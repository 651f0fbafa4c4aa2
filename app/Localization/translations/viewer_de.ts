<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Amarillo</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>annotate.selected.hint</source>
        <translation>Anmerkung ausgewählt: zum Verschieben ziehen, zum Löschen Entf drücken.</translation>
    </message>
    <message>
        <source>Anotación eliminada.</source>
        <translation>Anmerkung gelöscht.</translation>
    </message>
    <message>
        <source>Anotación movida.</source>
        <translation>Anmerkung verschoben.</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Dibujar</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Hecho</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>link.open.confirm</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>link.open.message</source>
        <translation>%1 wird in der Standard-App geöffnet.</translation>
    </message>
    <message>
        <source>link.open.title</source>
        <translation>Link öffnen?</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Nueva nota</source>
        <translation>Neue Notiz</translation>
    </message>
    <message>
        <source>Resaltar</source>
        <translation>Hervorheben</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Rosa</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Salir del modo anotación</source>
        <translation>Anmerkungsmodus beenden</translation>
    </message>
    <message>
        <source>search.counter</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>search.findNext</source>
        <translation>Nächster Treffer</translation>
    </message>
    <message>
        <source>search.findPrevious</source>
        <translation>Vorheriger Treffer</translation>
    </message>
    <message>
        <source>search.noResults</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>search.placeholder</source>
        <translation>Im Dokument suchen</translation>
    </message>
    <message>
        <source>Subrayar</source>
        <translation>Unterstreichen</translation>
    </message>
    <message>
        <source>Tachar</source>
        <translation>Durchstreichen</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>viewer.pagesArea</source>
        <translation>Dokumentseiten</translation>
    </message>
    <message numerus="yes">
        <source>search.searching</source>
        <translation>
            <numerusform>Suche läuft… %1 gefunden</numerusform>
            <numerusform>Suche läuft… %1 gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>viewer.pageUndrawable</source>
        <translation>Diese Seite kann nicht angezeigt werden: Ihre Darstellung bräuchte mehr Speicher, als einer Seite zusteht.</translation>
    </message>
</context>
</TS>
