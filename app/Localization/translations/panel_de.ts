<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Herramientas</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>toolsearch.placeholder</source>
        <translation>Werkzeuge suchen</translation>
    </message>
    <message>
        <source>Limpiar</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Elige una herramienta para ver sus opciones.</source>
        <translation>Wählen Sie ein Werkzeug, um seine Optionen zu sehen.</translation>
    </message>
    <message>
        <source>toolsearch.noResults</source>
        <translation>Kein Werkzeug passt zur Suche.</translation>
    </message>
    <message>
        <source>Expandido</source>
        <translation>Ausgeklappt</translation>
    </message>
    <message>
        <source>Colapsado</source>
        <translation>Eingeklappt</translation>
    </message>
    <message>
        <source>Procesado 100% en este dispositivo — cero red</source>
        <translation>100 % lokal verarbeitet – ohne Netzwerk</translation>
    </message>
    <message>
        <source>file.removeNamed</source>
        <translation>„%1“ entfernen</translation>
    </message>
    <message>
        <source>Se aplicará a todas las páginas.</source>
        <translation>Gilt für alle Seiten.</translation>
    </message>
    <message>
        <source>tools.formUnavailable</source>
        <translation>Die Optionen dieses Werkzeugs sind in dieser Version nicht verfügbar.</translation>
    </message>
    <message numerus="yes">
        <source>doc.scope.selectedPages</source>
        <translation>
            <numerusform>Gilt für %1 ausgewählte Seite.</numerusform>
            <numerusform>Gilt für %1 ausgewählte Seiten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Este archivo nunca sale de tu Mac. La app no hace ninguna petición de red al procesarlo.</source>
        <translation>Diese Datei verlässt nie Ihren Computer. Die App stellt bei der Verarbeitung keine Netzwerkanfrage.</translation>
    </message>
    <message>
        <source>¿Borrar las páginas seleccionadas?</source>
        <translation>Ausgewählte Seiten löschen?</translation>
    </message>
    <message>
        <source>toolsPanel.close</source>
        <translation>Werkzeugbereich schließen</translation>
    </message>
</context>
</TS>
