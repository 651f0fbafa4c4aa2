<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Activar modo lectura</source>
        <translation>Lesemodus einschalten</translation>
    </message>
    <message>
        <source>Ajustar a la ventana</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Anotar</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>Anotar el documento</source>
        <translation>Dokument mit Anmerkungen versehen</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Guardar como…</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>Imprimir el documento</source>
        <translation>Dokument drucken</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Drucken …</translation>
    </message>
    <message>
        <source>Modo lectura</source>
        <translation>Lesemodus</translation>
    </message>
    <message>
        <source>Mostrar panel de herramientas</source>
        <translation>Werkzeugbereich einblenden</translation>
    </message>
    <message>
        <source>Ocultar panel de herramientas</source>
        <translation>Werkzeugbereich ausblenden</translation>
    </message>
    <message>
        <source>Procesando…</source>
        <translation>Wird verarbeitet …</translation>
    </message>
    <message>
        <source>Salir del modo lectura</source>
        <translation>Lesemodus beenden</translation>
    </message>
    <message>
        <source>tab.tearOff.done</source>
        <translation>Tab in ein neues Fenster verschoben.</translation>
    </message>
    <message>
        <source>tools.togglePanel.hint</source>
        <translation>Blendet die Werkzeuge rechts neben dem Dokument ein oder aus.</translation>
    </message>
    <message>
        <source>view.fitWidth</source>
        <translation>An Breite anpassen</translation>
    </message>
    <message>
        <source>view.zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>view.zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
</context>
</TS>
