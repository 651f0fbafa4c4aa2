<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message numerus="yes">
        <source>attachments.foundLegend</source>
        <translation>
            <numerusform>%1 adjunto</numerusform>
            <numerusform>%1 adjuntos</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.notEncryptedWarning</source>
        <translation>Los adjuntos no están cifrados: cualquiera que abra el PDF puede extraerlos.</translation>
    </message>
    <message>
        <source>attachments.none</source>
        <translation>Este PDF no tiene adjuntos.</translation>
    </message>
    <message>
        <source>attachments.extract</source>
        <translation>Extraer</translation>
    </message>
    <message>
        <source>attachments.extractNamed</source>
        <translation>Extraer «%1»</translation>
    </message>
    <message>
        <source>attachments.sourceNames</source>
        <translation>Adjunto del documento</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotation</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotationPage</source>
        <translation>Anotación en la página %1</translation>
    </message>
    <message>
        <source>attachments.attachedAs</source>
        <translation>Adjuntado como: %1</translation>
    </message>
    <message numerus="yes">
        <source>attachments.keptCount</source>
        <translation>
            <numerusform>Se conservó %1 adjunto existente</numerusform>
            <numerusform>Se conservaron %1 adjuntos existentes</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removedList</source>
        <translation>Eliminado: %1</translation>
    </message>
    <message>
        <source>attachments.removedBytes</source>
        <translation>El archivo ocupa %1 menos.</translation>
    </message>
    <message>
        <source>attachments.grewBytes</source>
        <translation>Al reescribirse, el archivo creció %1.</translation>
    </message>
    <message>
        <source>attachments.nothingRemoved</source>
        <translation>No se eliminó nada: ningún nombre coincidía con un adjunto.</translation>
    </message>
    <message>
        <source>attachments.notFound</source>
        <translation>No encontrado: %1</translation>
    </message>
    <message>
        <source>attachments.add</source>
        <translation>Adjuntar archivos…</translation>
    </message>
    <message>
        <source>attachments.adding</source>
        <translation>Adjuntando…</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removeSelected</source>
        <translation>
            <numerusform>Eliminar %1 seleccionado</numerusform>
            <numerusform>Eliminar %1 seleccionados</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removing</source>
        <translation>Eliminando…</translation>
    </message>
    <message>
        <source>attachments.limitsHint</source>
        <translation>Hasta 20 archivos y 52,4 MB en total cada vez.</translation>
    </message>
    <message>
        <source>attachments.keyboardHint</source>
        <translation>Espacio marca un adjunto; Intro lo extrae.</translation>
    </message>
</context>
</TS>
