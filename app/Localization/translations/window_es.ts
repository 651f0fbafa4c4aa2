<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Activar modo lectura</source>
        <translation>Activar modo lectura</translation>
    </message>
    <message>
        <source>Ajustar a la ventana</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Anotar</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>Anotar el documento</source>
        <translation>Anotar el documento</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Guardar como…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Imprimir el documento</source>
        <translation>Imprimir el documento</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Modo lectura</source>
        <translation>Modo lectura</translation>
    </message>
    <message>
        <source>Mostrar panel de herramientas</source>
        <translation>Mostrar panel de herramientas</translation>
    </message>
    <message>
        <source>Ocultar panel de herramientas</source>
        <translation>Ocultar panel de herramientas</translation>
    </message>
    <message>
        <source>Procesando…</source>
        <translation>Procesando…</translation>
    </message>
    <message>
        <source>Salir del modo lectura</source>
        <translation>Salir del modo lectura</translation>
    </message>
    <message>
        <source>tab.tearOff.done</source>
        <translation>Pestaña movida a una ventana nueva.</translation>
    </message>
    <message>
        <source>tools.togglePanel.hint</source>
        <translation>Muestra u oculta las herramientas a la derecha del documento.</translation>
    </message>
    <message>
        <source>view.fitWidth</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>view.zoomIn</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>view.zoomOut</source>
        <translation>Reducir</translation>
    </message>
</context>
</TS>
