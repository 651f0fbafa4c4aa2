<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Aceptar</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation>adjunto</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>engine.error.encrypted</source>
        <translation>El PDF está cifrado. Ábrelo con su contraseña y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>engine.error.internal</source>
        <translation>Error interno del motor PDF.</translation>
    </message>
    <message>
        <source>engine.error.invalidArgument</source>
        <translation>Las opciones de la operación no son válidas.</translation>
    </message>
    <message>
        <source>engine.error.limit</source>
        <translation>El PDF supera los límites de tamaño o complejidad que se pueden procesar.</translation>
    </message>
    <message>
        <source>engine.error.parse</source>
        <translation>No se pudo leer el PDF: el archivo está dañado o no es un PDF.</translation>
    </message>
    <message>
        <source>engine.error.wrongPassword</source>
        <translation>La contraseña no es correcta.</translation>
    </message>
    <message>
        <source>engine.error.write</source>
        <translation>No se pudo generar el PDF resultante.</translation>
    </message>
    <message>
        <source>output.folderPanel.title</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>save.failed</source>
        <translation>No se pudo guardar «%1».</translation>
    </message>
    <message>
        <source>save.fixedFolderUnavailable</source>
        <translation>La carpeta de salida fija no está disponible. Elige dónde guardar el archivo.</translation>
    </message>
    <message numerus="yes">
        <source>search.matchCount</source>
        <translation>
            <numerusform>%1 coincidencia</numerusform>
            <numerusform>%1 coincidencias</numerusform>
        </translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>Sistema</translation>
    </message>
</context>
</TS>
