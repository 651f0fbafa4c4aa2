<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imagesToPdf.mode.picker</source>
        <translation>Uso de las imágenes</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.append</source>
        <translation>Añadir al actual</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.newDocument</source>
        <translation>Documento nuevo</translation>
    </message>
    <message>
        <source>imagesToPdf.action.append</source>
        <translation>Añadir imágenes…</translation>
    </message>
    <message>
        <source>imagesToPdf.action.new</source>
        <translation>Crear un PDF nuevo…</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.append</source>
        <translation>Elige imágenes JPEG o PNG: se añaden como páginas al final de este documento.</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.new</source>
        <translation>Elige imágenes JPEG o PNG: se crea un documento nuevo con una página por imagen.</translation>
    </message>
    <message>
        <source>pdfToImages.resolutionStepper</source>
        <translation>Resolución: %1 ppp</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Se te pedirá elegir una carpeta de destino.</source>
        <translation>Se te pedirá elegir una carpeta de destino.</translation>
    </message>
    <message>
        <source>Exportar imágenes…</source>
        <translation>Exportar imágenes…</translation>
    </message>
    <message>
        <source>Renderizando…</source>
        <translation>Renderizando…</translation>
    </message>
    <message>
        <source>Extraer texto</source>
        <translation>Extraer texto</translation>
    </message>
    <message>
        <source>Extrayendo…</source>
        <translation>Extrayendo…</translation>
    </message>
    <message>
        <source>Guardar como .txt…</source>
        <translation>Guardar como .txt…</translation>
    </message>
    <message>
        <source>extractText.resultLabel</source>
        <translation>Texto extraído</translation>
    </message>
    <message>
        <source>splitBySize.maxSize</source>
        <translation>Tamaño máximo por parte: %1 MB</translation>
    </message>
    <message>
        <source>splitBySize.maxSizeHint</source>
        <translation>Cada parte reúne páginas seguidas sin pasar de este tamaño. Una página que por sí sola lo supera queda en una parte propia.</translation>
    </message>
    <message>
        <source>splitBySize.keepsOriginal</source>
        <translation>El documento abierto no cambia: las partes se guardan como archivos nuevos.</translation>
    </message>
    <message>
        <source>splitBySize.calculate</source>
        <translation>Calcular partes</translation>
    </message>
    <message>
        <source>splitBySize.calculating</source>
        <translation>Calculando…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.save</source>
        <translation>
            <numerusform>Guardar %1 parte…</numerusform>
            <numerusform>Guardar %1 partes…</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.saving</source>
        <translation>Guardando partes…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary</source>
        <translation>
            <numerusform>%1 parte · %2</numerusform>
            <numerusform>%1 partes · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary/%2</source>
        <translation>
            <numerusform>páginas en total: %2</numerusform>
            <numerusform>páginas en total: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.limitLine</source>
        <translation>Límite por parte: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedWarning</source>
        <translation>Páginas que superan el límite por sí solas: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedHint</source>
        <translation>Estas páginas van en partes propias más grandes que el límite. Comprimir antes el documento puede reducirlas.</translation>
    </message>
    <message>
        <source>splitBySize.partSingle</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>splitBySize.partRange</source>
        <translation>Páginas %1–%2</translation>
    </message>
    <message>
        <source>splitBySize.partsList</source>
        <translation>Partes</translation>
    </message>
    <message>
        <source>pdfToImages.savedInFolder</source>
        <translation>Las imágenes se guardarán en la carpeta «%1».</translation>
    </message>
</context>
</TS>
