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
        <source>Anotación editada.</source>
        <translation>Anotación editada.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation>adjunto</translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>Dibujo añadido.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>Editar nota</translation>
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
        <source>Escribe el texto…</source>
        <translation>Escribe el texto…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>Escribe la nota…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>Nota añadida.</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>Resaltado aplicado.</translation>
    </message>
    <message>
        <source>save.failed</source>
        <translation>No se pudo guardar «%1».</translation>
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
    <message>
        <source>speak.noText</source>
        <translation>No hay texto que leer.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>Leyendo en voz alta.</translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>Subrayado aplicado.</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>Tachado aplicado.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>Texto añadido.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
