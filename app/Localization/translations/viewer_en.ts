<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Amarillo</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>annotate.selected.hint</source>
        <translation>Annotation selected: drag to move it, or press Delete to remove it.</translation>
    </message>
    <message>
        <source>Anotación eliminada.</source>
        <translation>Annotation deleted.</translation>
    </message>
    <message>
        <source>Anotación movida.</source>
        <translation>Annotation moved.</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Dibujar</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Hecho</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>link.open.confirm</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>link.open.message</source>
        <translation>%1 will open in your default app.</translation>
    </message>
    <message>
        <source>link.open.title</source>
        <translation>Open link?</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Nueva nota</source>
        <translation>New note</translation>
    </message>
    <message>
        <source>Resaltar</source>
        <translation>Highlight</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Rosa</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Salir del modo anotación</source>
        <translation>Exit annotation mode</translation>
    </message>
    <message>
        <source>search.counter</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>search.findNext</source>
        <translation>Next match</translation>
    </message>
    <message>
        <source>search.findPrevious</source>
        <translation>Previous match</translation>
    </message>
    <message>
        <source>search.noResults</source>
        <translation>No results</translation>
    </message>
    <message>
        <source>search.placeholder</source>
        <translation>Search in document</translation>
    </message>
    <message>
        <source>Subrayar</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Tachar</source>
        <translation>Strike out</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>viewer.pagesArea</source>
        <translation>Document pages</translation>
    </message>
    <message numerus="yes">
        <source>search.searching</source>
        <translation>
            <numerusform>Searching… %1 found</numerusform>
            <numerusform>Searching… %1 found</numerusform>
        </translation>
    </message>
    <message>
        <source>viewer.pageUndrawable</source>
        <translation>This page cannot be shown: drawing it would take more memory than a page is allowed.</translation>
    </message>
</context>
</TS>
