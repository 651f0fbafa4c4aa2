<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Añadir PDF(s)…</source>
        <translation>Add PDF(s)…</translation>
    </message>
    <message>
        <source>Abre un selector de ficheros y los une al documento abierto (o crea uno nuevo si no hay ninguno).</source>
        <translation>Opens a file picker and merges the files into the open document (or creates a new one if none is open).</translation>
    </message>
    <message>
        <source>Extraer páginas seleccionadas</source>
        <translation>Extract selected pages</translation>
    </message>
    <message>
        <source>Exporta las páginas marcadas en el rail de miniaturas a un PDF nuevo.</source>
        <translation>Exports the pages marked in the thumbnail rail to a new PDF.</translation>
    </message>
    <message>
        <source>Borrar páginas seleccionadas</source>
        <translation>Delete selected pages</translation>
    </message>
    <message>
        <source>Elimina del documento abierto las páginas marcadas en el rail de miniaturas.</source>
        <translation>Removes the pages marked in the thumbnail rail from the open document.</translation>
    </message>
    <message>
        <source>reorder.dragHint</source>
        <translation>Drag the thumbnails in the side rail to change the page order.</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>bookmarks.removeEntry</source>
        <translation>Remove bookmark</translation>
    </message>
    <message>
        <source>+ Añadir marcador</source>
        <translation>+ Add bookmark</translation>
    </message>
    <message numerus="yes">
        <source>bookmarks.invalidPages</source>
        <translation>
            <numerusform>%1 bookmark has an invalid page or no title.</numerusform>
            <numerusform>%1 bookmarks have an invalid page or no title.</numerusform>
        </translation>
    </message>
    <message>
        <source>Añadir marcadores</source>
        <translation>Add bookmarks</translation>
    </message>
    <message>
        <source>Añadiendo…</source>
        <translation>Adding…</translation>
    </message>
    <message>
        <source>Capítulo 1</source>
        <translation>Chapter 1</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>New</translation>
    </message>
</context>
</TS>
