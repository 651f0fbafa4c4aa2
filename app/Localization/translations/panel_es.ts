<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Herramientas</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>toolsearch.placeholder</source>
        <translation>Buscar herramientas</translation>
    </message>
    <message>
        <source>Limpiar</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Elige una herramienta para ver sus opciones.</source>
        <translation>Elige una herramienta para ver sus opciones.</translation>
    </message>
    <message>
        <source>toolsearch.noResults</source>
        <translation>Ninguna herramienta coincide con la búsqueda.</translation>
    </message>
    <message>
        <source>Expandido</source>
        <translation>Expandido</translation>
    </message>
    <message>
        <source>Colapsado</source>
        <translation>Colapsado</translation>
    </message>
    <message>
        <source>Procesado 100% en este dispositivo — cero red</source>
        <translation>Procesado 100% en este dispositivo — cero red</translation>
    </message>
    <message>
        <source>file.removeNamed</source>
        <translation>Quitar «%1»</translation>
    </message>
    <message>
        <source>Se aplicará a todas las páginas.</source>
        <translation>Se aplicará a todas las páginas.</translation>
    </message>
    <message>
        <source>tools.formUnavailable</source>
        <translation>Las opciones de esta herramienta no están disponibles en esta versión.</translation>
    </message>
    <message numerus="yes">
        <source>doc.scope.selectedPages</source>
        <translation>
            <numerusform>Se aplicará a %1 página seleccionada.</numerusform>
            <numerusform>Se aplicará a %1 páginas seleccionadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Este archivo nunca sale de tu Mac. La app no hace ninguna petición de red al procesarlo.</source>
        <translation>Este archivo nunca sale de tu equipo. La aplicación no hace ninguna petición de red al procesarlo.</translation>
    </message>
    <message>
        <source>¿Borrar las páginas seleccionadas?</source>
        <translation>¿Borrar las páginas seleccionadas?</translation>
    </message>
    <message>
        <source>toolsPanel.close</source>
        <translation>Cerrar el panel de herramientas</translation>
    </message>
</context>
</TS>
