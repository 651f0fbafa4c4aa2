<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Activar modo lectura</source>
        <translation>Attiva la modalità lettura</translation>
    </message>
    <message>
        <source>Ajustar a la ventana</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Anotar</source>
        <translation>Annota</translation>
    </message>
    <message>
        <source>Anotar el documento</source>
        <translation>Annota il documento</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Guardar como…</source>
        <translation>Salva con nome…</translation>
    </message>
    <message>
        <source>Imprimir el documento</source>
        <translation>Stampa il documento</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <source>Modo lectura</source>
        <translation>Modalità lettura</translation>
    </message>
    <message>
        <source>Mostrar panel de herramientas</source>
        <translation>Mostra il pannello strumenti</translation>
    </message>
    <message>
        <source>Ocultar panel de herramientas</source>
        <translation>Nascondi il pannello strumenti</translation>
    </message>
    <message>
        <source>Procesando…</source>
        <translation>Elaborazione in corso…</translation>
    </message>
    <message>
        <source>Salir del modo lectura</source>
        <translation>Esci dalla modalità lettura</translation>
    </message>
    <message>
        <source>tab.tearOff.done</source>
        <translation>Scheda spostata in una nuova finestra.</translation>
    </message>
    <message>
        <source>tools.togglePanel.hint</source>
        <translation>Mostra o nasconde gli strumenti a destra del documento.</translation>
    </message>
    <message>
        <source>view.fitWidth</source>
        <translation>Adatta alla larghezza</translation>
    </message>
    <message>
        <source>view.zoomIn</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>view.zoomOut</source>
        <translation>Riduci</translation>
    </message>
</context>
</TS>
