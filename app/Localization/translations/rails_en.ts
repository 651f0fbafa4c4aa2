<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Abrir un PDF</source>
        <translation>Open a PDF</translation>
    </message>
    <message>
        <source>Aplicar orden</source>
        <translation>Apply order</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Deshacer el último cambio</source>
        <translation>Undo the last change</translation>
    </message>
    <message numerus="yes">
        <source>doc.selection.count</source>
        <translation>
            <numerusform>%1 page selected</numerusform>
            <numerusform>%1 pages selected</numerusform>
        </translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>outline.empty</source>
        <translation>This document has no outline.</translation>
    </message>
    <message>
        <source>page.indicator</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Quitar selección</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>rail.mode</source>
        <translation>Sidebar content</translation>
    </message>
    <message>
        <source>rail.moved</source>
        <translation>Page %1 moved to position %2</translation>
    </message>
    <message>
        <source>rail.moveDown</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>rail.moveToEnd</source>
        <translation>Move to end</translation>
    </message>
    <message>
        <source>rail.moveToStart</source>
        <translation>Move to start</translation>
    </message>
    <message>
        <source>rail.moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>rail.outline</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>rail.pageLabel</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>rail.thumbnails</source>
        <translation>Thumbnails</translation>
    </message>
    <message>
        <source>tab.a11y.active</source>
        <translation>Active tab</translation>
    </message>
    <message>
        <source>tab.a11y.modified</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>tab.all</source>
        <translation>All tabs</translation>
    </message>
    <message>
        <source>tab.list</source>
        <translation>Open documents</translation>
    </message>
    <message>
        <source>tab.close</source>
        <translation>Close tab</translation>
    </message>
    <message>
        <source>tab.close.named</source>
        <translation>Close %1</translation>
    </message>
    <message>
        <source>tab.new</source>
        <translation>New tab</translation>
    </message>
    <message>
        <source>tab.tearOff</source>
        <translation>Move to new window</translation>
    </message>
    <message>
        <source>view.goToPage</source>
        <translation>Go to page</translation>
    </message>
    <message>
        <source>view.zoomField.hint</source>
        <translation>Zoom in percent: type a value and press Return</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>Back to home</translation>
    </message>
    <message>
        <source>rail.pageList</source>
        <translation>Page thumbnails</translation>
    </message>
</context>
</TS>
