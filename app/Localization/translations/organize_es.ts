<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Añadir PDF(s)…</source>
        <translation>Añadir PDF(s)…</translation>
    </message>
    <message>
        <source>Abre un selector de ficheros y los une al documento abierto (o crea uno nuevo si no hay ninguno).</source>
        <translation>Abre un selector de ficheros y los une al documento abierto (o crea uno nuevo si no hay ninguno).</translation>
    </message>
    <message>
        <source>Extraer páginas seleccionadas</source>
        <translation>Extraer páginas seleccionadas</translation>
    </message>
    <message>
        <source>Exporta las páginas marcadas en el rail de miniaturas a un PDF nuevo.</source>
        <translation>Exporta las páginas marcadas en el rail de miniaturas a un PDF nuevo.</translation>
    </message>
    <message>
        <source>Borrar páginas seleccionadas</source>
        <translation>Borrar páginas seleccionadas</translation>
    </message>
    <message>
        <source>Elimina del documento abierto las páginas marcadas en el rail de miniaturas.</source>
        <translation>Elimina del documento abierto las páginas marcadas en el rail de miniaturas.</translation>
    </message>
    <message>
        <source>reorder.dragHint</source>
        <translation>Arrastra las miniaturas del panel lateral para cambiar el orden de las páginas.</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>bookmarks.removeEntry</source>
        <translation>Quitar marcador</translation>
    </message>
    <message>
        <source>+ Añadir marcador</source>
        <translation>+ Añadir marcador</translation>
    </message>
    <message numerus="yes">
        <source>bookmarks.invalidPages</source>
        <translation>
            <numerusform>%1 marcador tiene una página no válida o no tiene título.</numerusform>
            <numerusform>%1 marcadores tienen una página no válida o no tienen título.</numerusform>
        </translation>
    </message>
    <message>
        <source>Añadir marcadores</source>
        <translation>Añadir marcadores</translation>
    </message>
    <message>
        <source>Añadiendo…</source>
        <translation>Añadiendo…</translation>
    </message>
    <message>
        <source>Capítulo 1</source>
        <translation>Capítulo 1</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Nuevo</translation>
    </message>
</context>
</TS>
