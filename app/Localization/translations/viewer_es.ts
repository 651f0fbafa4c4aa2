<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Amarillo</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>annotate.selected.hint</source>
        <translation>Anotación seleccionada: arrástrala para moverla o pulsa Supr para eliminarla.</translation>
    </message>
    <message>
        <source>Anotación eliminada.</source>
        <translation>Anotación eliminada.</translation>
    </message>
    <message>
        <source>Anotación movida.</source>
        <translation>Anotación movida.</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Dibujar</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Hecho</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>link.open.confirm</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>link.open.message</source>
        <translation>Se abrirá %1 en la aplicación predeterminada.</translation>
    </message>
    <message>
        <source>link.open.title</source>
        <translation>¿Abrir el enlace?</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Nueva nota</source>
        <translation>Nueva nota</translation>
    </message>
    <message>
        <source>Resaltar</source>
        <translation>Resaltar</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Rosa</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Salir del modo anotación</source>
        <translation>Salir del modo anotación</translation>
    </message>
    <message>
        <source>search.counter</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>search.findNext</source>
        <translation>Coincidencia siguiente</translation>
    </message>
    <message>
        <source>search.findPrevious</source>
        <translation>Coincidencia anterior</translation>
    </message>
    <message>
        <source>search.noResults</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>search.placeholder</source>
        <translation>Buscar en el documento</translation>
    </message>
    <message>
        <source>Subrayar</source>
        <translation>Subrayar</translation>
    </message>
    <message>
        <source>Tachar</source>
        <translation>Tachar</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>viewer.pagesArea</source>
        <translation>Páginas del documento</translation>
    </message>
    <message numerus="yes">
        <source>search.searching</source>
        <translation>
            <numerusform>Buscando… %1 encontrado</numerusform>
            <numerusform>Buscando… %1 encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>viewer.pageUndrawable</source>
        <translation>Esta página no se puede mostrar: dibujarla necesitaría más memoria de la que se permite a una página.</translation>
    </message>
</context>
</TS>
