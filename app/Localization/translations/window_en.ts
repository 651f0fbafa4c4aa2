<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Activar modo lectura</source>
        <translation>Turn on reading mode</translation>
    </message>
    <message>
        <source>Ajustar a la ventana</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <source>Anotar</source>
        <translation>Annotate</translation>
    </message>
    <message>
        <source>Anotar el documento</source>
        <translation>Annotate the document</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Guardar como…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>Imprimir el documento</source>
        <translation>Print the document</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Modo lectura</source>
        <translation>Reading mode</translation>
    </message>
    <message>
        <source>Mostrar panel de herramientas</source>
        <translation>Show tools panel</translation>
    </message>
    <message>
        <source>Ocultar panel de herramientas</source>
        <translation>Hide tools panel</translation>
    </message>
    <message>
        <source>Procesando…</source>
        <translation>Processing…</translation>
    </message>
    <message>
        <source>Salir del modo lectura</source>
        <translation>Exit reading mode</translation>
    </message>
    <message>
        <source>tab.tearOff.done</source>
        <translation>Tab moved to a new window.</translation>
    </message>
    <message>
        <source>tools.togglePanel.hint</source>
        <translation>Shows or hides the tools to the right of the document.</translation>
    </message>
    <message>
        <source>view.fitWidth</source>
        <translation>Fit Width</translation>
    </message>
    <message>
        <source>view.zoomIn</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>view.zoomOut</source>
        <translation>Zoom Out</translation>
    </message>
</context>
</TS>
