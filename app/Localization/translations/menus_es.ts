<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>menu.file</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>menu.edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>menu.view</source>
        <translation>&amp;Visualización</translation>
    </message>
    <message>
        <source>menu.window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <source>menu.help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>menu.newWindow</source>
        <translation>Nueva ventana</translation>
    </message>
    <message>
        <source>Abrir…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>recent.menu</source>
        <translation>Abrir reciente</translation>
    </message>
    <message>
        <source>recent.empty</source>
        <translation>No hay documentos recientes</translation>
    </message>
    <message>
        <source>recent.clear</source>
        <translation>Borrar menú</translation>
    </message>
    <message>
        <source>menu.quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>menu.redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>menu.cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>menu.copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>menu.paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>menu.selectAll</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>search.find</source>
        <translation>Buscar…</translation>
    </message>
    <message>
        <source>menu.settings</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>view.mode.singlePage</source>
        <translation>Página única</translation>
    </message>
    <message>
        <source>view.mode.continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>view.mode.twoUp</source>
        <translation>Dos páginas</translation>
    </message>
    <message>
        <source>view.mode.twoUpContinuous</source>
        <translation>Dos páginas continuas</translation>
    </message>
    <message>
        <source>view.coverPage</source>
        <translation>Página de portada</translation>
    </message>
    <message>
        <source>view.actualSize</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>view.fitWindow</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>view.firstPage</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>view.previousPage</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>view.nextPage</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>view.lastPage</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>view.speak</source>
        <translation>Leer en voz alta</translation>
    </message>
    <message>
        <source>view.pauseSpeaking</source>
        <translation>Pausar lectura</translation>
    </message>
    <message>
        <source>view.resumeSpeaking</source>
        <translation>Reanudar lectura</translation>
    </message>
    <message>
        <source>view.stopSpeaking</source>
        <translation>Detener lectura</translation>
    </message>
    <message>
        <source>batch.menuItem</source>
        <translation>Procesamiento por lotes…</translation>
    </message>
    <message>
        <source>certSign.menuItem</source>
        <translation>Firmar con certificado…</translation>
    </message>
    <message>
        <source>tab.next</source>
        <translation>Pestaña siguiente</translation>
    </message>
    <message>
        <source>tab.previous</source>
        <translation>Pestaña anterior</translation>
    </message>
    <message>
        <source>about.menuTitle</source>
        <translation>Acerca de Tessary</translation>
    </message>
    <message>
        <source>quit.batchRunning.title</source>
        <translation>Hay un lote en curso</translation>
    </message>
    <message>
        <source>quit.batchRunning.message</source>
        <translation>Si sales ahora, los archivos que faltan no se procesarán.</translation>
    </message>
    <message>
        <source>quit.batchRunning.quit</source>
        <translation>Salir igualmente</translation>
    </message>
    <message>
        <source>menu.tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
</context>
</TS>
