<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Herramientas</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>toolsearch.placeholder</source>
        <translation>Search tools</translation>
    </message>
    <message>
        <source>Limpiar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Elige una herramienta para ver sus opciones.</source>
        <translation>Choose a tool to see its options.</translation>
    </message>
    <message>
        <source>toolsearch.noResults</source>
        <translation>No tool matches your search.</translation>
    </message>
    <message>
        <source>Expandido</source>
        <translation>Expanded</translation>
    </message>
    <message>
        <source>Colapsado</source>
        <translation>Collapsed</translation>
    </message>
    <message>
        <source>Procesado 100% en este dispositivo — cero red</source>
        <translation>Processed 100% on this device — no network</translation>
    </message>
    <message>
        <source>file.removeNamed</source>
        <translation>Remove “%1”</translation>
    </message>
    <message>
        <source>Se aplicará a todas las páginas.</source>
        <translation>Applies to all pages.</translation>
    </message>
    <message>
        <source>tools.formUnavailable</source>
        <translation>This tool’s options are not available in this version.</translation>
    </message>
    <message numerus="yes">
        <source>doc.scope.selectedPages</source>
        <translation>
            <numerusform>Applies to %1 selected page.</numerusform>
            <numerusform>Applies to %1 selected pages.</numerusform>
        </translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Este archivo nunca sale de tu Mac. La app no hace ninguna petición de red al procesarlo.</source>
        <translation>This file never leaves your computer. The app makes no network request while processing it.</translation>
    </message>
    <message>
        <source>¿Borrar las páginas seleccionadas?</source>
        <translation>Delete the selected pages?</translation>
    </message>
    <message>
        <source>toolsPanel.close</source>
        <translation>Close the tools panel</translation>
    </message>
</context>
</TS>
