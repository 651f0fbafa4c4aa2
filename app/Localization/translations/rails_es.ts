<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Abrir un PDF</source>
        <translation>Abrir un PDF</translation>
    </message>
    <message>
        <source>Aplicar orden</source>
        <translation>Aplicar orden</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Deshacer el último cambio</source>
        <translation>Deshacer el último cambio</translation>
    </message>
    <message numerus="yes">
        <source>doc.selection.count</source>
        <translation>
            <numerusform>%1 página seleccionada</numerusform>
            <numerusform>%1 páginas seleccionadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>outline.empty</source>
        <translation>Este documento no tiene índice.</translation>
    </message>
    <message>
        <source>page.indicator</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Quitar selección</source>
        <translation>Quitar selección</translation>
    </message>
    <message>
        <source>rail.mode</source>
        <translation>Contenido de la barra lateral</translation>
    </message>
    <message>
        <source>rail.moved</source>
        <translation>Página %1 movida a la posición %2</translation>
    </message>
    <message>
        <source>rail.moveDown</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>rail.moveToEnd</source>
        <translation>Mover al final</translation>
    </message>
    <message>
        <source>rail.moveToStart</source>
        <translation>Mover al principio</translation>
    </message>
    <message>
        <source>rail.moveUp</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>rail.outline</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>rail.pageLabel</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>rail.thumbnails</source>
        <translation>Miniaturas</translation>
    </message>
    <message>
        <source>tab.a11y.active</source>
        <translation>Pestaña activa</translation>
    </message>
    <message>
        <source>tab.a11y.modified</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>tab.all</source>
        <translation>Todas las pestañas</translation>
    </message>
    <message>
        <source>tab.list</source>
        <translation>Documentos abiertos</translation>
    </message>
    <message>
        <source>tab.close</source>
        <translation>Cerrar pestaña</translation>
    </message>
    <message>
        <source>tab.close.named</source>
        <translation>Cerrar %1</translation>
    </message>
    <message>
        <source>tab.new</source>
        <translation>Nueva pestaña</translation>
    </message>
    <message>
        <source>tab.tearOff</source>
        <translation>Mover a una ventana nueva</translation>
    </message>
    <message>
        <source>view.goToPage</source>
        <translation>Ir a una página</translation>
    </message>
    <message>
        <source>view.zoomField.hint</source>
        <translation>Zoom en porcentaje: escribe un valor y pulsa Intro</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>Volver al inicio</translation>
    </message>
    <message>
        <source>rail.pageList</source>
        <translation>Miniaturas de las páginas</translation>
    </message>
</context>
</TS>
