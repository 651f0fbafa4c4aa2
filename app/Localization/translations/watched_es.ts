<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>watch.body</source>
        <translation>Elige una carpeta y un preajuste: cada PDF nuevo que llegue a la carpeta mientras Tessary está abierto pasa por el preajuste, y el resultado se guarda en una subcarpeta. Los originales no se tocan.</translation>
    </message>
    <message>
        <source>watch.needsPreset</source>
        <translation>Guarda primero un preajuste en la pestaña «Procesar»; luego podrás vigilar carpetas con él.</translation>
    </message>
    <message>
        <source>watch.empty</source>
        <translation>Todavía no vigilas ninguna carpeta.</translation>
    </message>
    <message>
        <source>watch.add</source>
        <translation>Vigilar una carpeta</translation>
    </message>
    <message>
        <source>watch.needsPasswordNote</source>
        <translation>Los preajustes con protección piden una contraseña en cada ejecución, así que no pueden vigilar carpetas.</translation>
    </message>
    <message>
        <source>watch.lossyNote</source>
        <translation>Aplanar, varias páginas por hoja y escalar páginas cambian las páginas para siempre: el resultado no se puede deshacer.</translation>
    </message>
    <message>
        <source>watch.toggle</source>
        <translation>Vigilar %1</translation>
    </message>
    <message>
        <source>watch.presetMissingShort</source>
        <translation>Preajuste eliminado</translation>
    </message>
    <message>
        <source>watch.rowSubtitle</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>watch.choosePrompt</source>
        <translation>Elige la carpeta que quieres vigilar</translation>
    </message>
    <message>
        <source>preset.needsPasswordLabel</source>
        <translation>%1 (pide contraseña)</translation>
    </message>
    <message>
        <source>preset.lossyLabel</source>
        <translation>%1 (cambia las páginas)</translation>
    </message>
    <message>
        <source>watch.outputFolderDefault</source>
        <translation>Procesados</translation>
    </message>
    <message>
        <source>watch.presetMissing</source>
        <translation>Se dejó de vigilar una carpeta: su preajuste ya no existe.</translation>
    </message>
    <message>
        <source>watch.needsPassword</source>
        <translation>«%1» pide una contraseña, así que no puede vigilar carpetas.</translation>
    </message>
    <message>
        <source>watch.permissionLost</source>
        <translation>No se puede abrir %1: no existe, está en la papelera o no tienes permiso. Se vigilará de nuevo al activarla otra vez.</translation>
    </message>
    <message>
        <source>watch.bookmarkFailed</source>
        <translation>No se pudo añadir la carpeta: no se puede leer.</translation>
    </message>
    <message>
        <source>quit.watching.title</source>
        <translation>¿Dejar de vigilar las carpetas?</translation>
    </message>
    <message>
        <source>quit.watching.quit</source>
        <translation>Salir</translation>
    </message>
    <message numerus="yes">
        <source>watch.processed</source>
        <translation>
            <numerusform>%1 archivo procesado de %2</numerusform>
            <numerusform>%1 archivos procesados de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quit.watching.message</source>
        <translation>
            <numerusform>Se vigila %1 carpeta. Tras salir, los PDF nuevos no se procesan hasta que Tessary vuelva a abrirse.</numerusform>
            <numerusform>Se vigilan %1 carpetas. Tras salir, los PDF nuevos no se procesan hasta que Tessary vuelva a abrirse.</numerusform>
        </translation>
    </message>
</context>
</TS>
