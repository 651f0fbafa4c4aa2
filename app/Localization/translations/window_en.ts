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
        <source>Imprimir el documento</source>
        <translation>Print the document</translation>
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
</context>
</TS>
