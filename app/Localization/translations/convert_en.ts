<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imagesToPdf.mode.picker</source>
        <translation>Use of the images</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.append</source>
        <translation>Add to this one</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.newDocument</source>
        <translation>New document</translation>
    </message>
    <message>
        <source>imagesToPdf.action.append</source>
        <translation>Add images…</translation>
    </message>
    <message>
        <source>imagesToPdf.action.new</source>
        <translation>Create a new PDF…</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.append</source>
        <translation>Choose JPEG or PNG images: they are added as pages at the end of this document.</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.new</source>
        <translation>Choose JPEG or PNG images: a new document is made with one page per image.</translation>
    </message>
    <message>
        <source>pdfToImages.resolutionStepper</source>
        <translation>Resolution: %1 dpi</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Se te pedirá elegir una carpeta de destino.</source>
        <translation>You will be asked to choose an output folder.</translation>
    </message>
    <message>
        <source>Exportar imágenes…</source>
        <translation>Export images…</translation>
    </message>
    <message>
        <source>Renderizando…</source>
        <translation>Rendering…</translation>
    </message>
    <message>
        <source>Extraer texto</source>
        <translation>Extract text</translation>
    </message>
    <message>
        <source>Extrayendo…</source>
        <translation>Extracting…</translation>
    </message>
    <message>
        <source>Guardar como .txt…</source>
        <translation>Save as .txt…</translation>
    </message>
    <message>
        <source>extractText.resultLabel</source>
        <translation>Extracted text</translation>
    </message>
    <message>
        <source>splitBySize.maxSize</source>
        <translation>Maximum size per part: %1 MB</translation>
    </message>
    <message>
        <source>splitBySize.maxSizeHint</source>
        <translation>Each part holds consecutive pages and stays below this size. A page that exceeds it on its own goes into a part of its own.</translation>
    </message>
    <message>
        <source>splitBySize.keepsOriginal</source>
        <translation>The open document does not change: the parts are saved as new files.</translation>
    </message>
    <message>
        <source>splitBySize.calculate</source>
        <translation>Calculate parts</translation>
    </message>
    <message>
        <source>splitBySize.calculating</source>
        <translation>Calculating…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.save</source>
        <translation>
            <numerusform>Save %1 part…</numerusform>
            <numerusform>Save %1 parts…</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.saving</source>
        <translation>Saving parts…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary</source>
        <translation>
            <numerusform>%1 part · %2</numerusform>
            <numerusform>%1 parts · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary/%2</source>
        <translation>
            <numerusform>%2 page in all</numerusform>
            <numerusform>%2 pages in all</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.limitLine</source>
        <translation>Limit per part: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedWarning</source>
        <translation>Pages over the limit on their own: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedHint</source>
        <translation>These pages go into parts of their own that are larger than the limit. Compressing the document first may shrink them.</translation>
    </message>
    <message>
        <source>splitBySize.partSingle</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>splitBySize.partRange</source>
        <translation>Pages %1–%2</translation>
    </message>
    <message>
        <source>splitBySize.partsList</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>pdfToImages.savedInFolder</source>
        <translation>The images will be saved in the folder “%1”.</translation>
    </message>
</context>
</TS>
