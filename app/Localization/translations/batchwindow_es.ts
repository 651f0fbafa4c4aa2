<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>batch.tabRun</source>
        <translation>Procesar</translation>
    </message>
    <message>
        <source>batch.tabWatched</source>
        <translation>Carpetas vigiladas</translation>
    </message>
    <message>
        <source>preset.nameTitle</source>
        <translation>Guardar preajuste</translation>
    </message>
    <message>
        <source>preset.namePlaceholder</source>
        <translation>Nombre del preajuste</translation>
    </message>
    <message>
        <source>preset.nameBody</source>
        <translation>Los pasos actuales se guardan con este nombre para usarlos otra vez o en una carpeta vigilada.</translation>
    </message>
    <message>
        <source>batch.passwordTitle</source>
        <translation>Contraseña para proteger</translation>
    </message>
    <message>
        <source>batch.passwordPlaceholder</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>batch.passwordBody</source>
        <translation>Cada PDF resultante se cifrará con esta contraseña. No se guarda en ningún sitio.</translation>
    </message>
    <message>
        <source>batch.run</source>
        <translation>Procesar</translation>
    </message>
    <message numerus="yes">
        <source>batch.runCount</source>
        <translation>
            <numerusform>Procesar %1 archivo</numerusform>
            <numerusform>Procesar %1 archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>preset.menu</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>preset.delete</source>
        <translation>Eliminar «%1»</translation>
    </message>
    <message>
        <source>preset.delete.confirmTitle</source>
        <translation>¿Eliminar el preajuste «%1»?</translation>
    </message>
    <message>
        <source>preset.delete.confirmMessage</source>
        <translation>Las carpetas vigiladas que lo usan dejarán de procesar archivos. No se puede deshacer.</translation>
    </message>
    <message>
        <source>preset.saveCurrent</source>
        <translation>Guardar como preajuste…</translation>
    </message>
    <message>
        <source>batch.stepsTitle</source>
        <translation>1. Pasos</translation>
    </message>
    <message>
        <source>batch.addStep</source>
        <translation>+ Añadir paso</translation>
    </message>
    <message>
        <source>batch.chainNote</source>
        <translation>Los pasos se aplican en orden, de arriba abajo, a cada archivo.</translation>
    </message>
    <message>
        <source>batch.lossyNote</source>
        <translation>Aplanar, varias páginas por hoja y escalar páginas cambian los resultados de un modo que no se puede deshacer.</translation>
    </message>
    <message>
        <source>batch.protectLastNote</source>
        <translation>Proteger debe ser el último paso: los pasos que lo siguen no pueden abrir un PDF cifrado y fallarán.</translation>
    </message>
    <message>
        <source>batch.stepNumber</source>
        <translation>Paso %1</translation>
    </message>
    <message>
        <source>batch.moveStepUp</source>
        <translation>Subir paso</translation>
    </message>
    <message>
        <source>batch.moveStepDown</source>
        <translation>Bajar paso</translation>
    </message>
    <message>
        <source>batch.removeStep</source>
        <translation>Quitar paso</translation>
    </message>
    <message>
        <source>batch.protectNote</source>
        <translation>La contraseña se pide al empezar y nunca se guarda.</translation>
    </message>
    <message>
        <source>batch.removeComments</source>
        <translation>Comentarios y notas</translation>
    </message>
    <message>
        <source>batch.removeMarks</source>
        <translation>Resaltados y marcas</translation>
    </message>
    <message>
        <source>batch.removeStamps</source>
        <translation>Sellos</translation>
    </message>
    <message>
        <source>batch.removeLinks</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>batch.flattenForms</source>
        <translation>Campos de formulario</translation>
    </message>
    <message>
        <source>batch.flattenAnnotations</source>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>batch.flattenNothing</source>
        <translation>Marca al menos una opción; si no, todos los archivos fallarán en este paso.</translation>
    </message>
    <message>
        <source>batch.step2</source>
        <translation>2. Archivos</translation>
    </message>
    <message>
        <source>batch.clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>batch.dropHint</source>
        <translation>Arrastra aquí los PDF o elígelos</translation>
    </message>
    <message>
        <source>batch.pickFiles</source>
        <translation>Elegir archivos…</translation>
    </message>
    <message numerus="yes">
        <source>batch.fileCount</source>
        <translation>
            <numerusform>%1 archivo</numerusform>
            <numerusform>%1 archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.step3</source>
        <translation>3. Destino</translation>
    </message>
    <message>
        <source>batch.chooseFolderButton</source>
        <translation>Elegir carpeta de destino…</translation>
    </message>
    <message>
        <source>batch.safetyNote</source>
        <translation>Los originales no se modifican: cada resultado es un archivo nuevo y nunca sustituye a otro.</translation>
    </message>
    <message numerus="yes">
        <source>batch.progressCount</source>
        <translation>
            <numerusform>%1 de %2</numerusform>
            <numerusform>%1 de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done</source>
        <translation>
            <numerusform>%1 archivo listo · %2</numerusform>
            <numerusform>%1 archivos listos · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done/%2</source>
        <translation>
            <numerusform>%2 con errores</numerusform>
            <numerusform>%2 con errores</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.revealInFinder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Quitar</translation>
    </message>
    <message numerus="yes">
        <source>batch.notReached</source>
        <translation>
            <numerusform>cancelado: %1 archivo sin procesar</numerusform>
            <numerusform>cancelado: %1 archivos sin procesar</numerusform>
        </translation>
    </message>
</context>
</TS>
