<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imagesToPdf.mode.picker</source>
        <translation>Uso delle immagini</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.append</source>
        <translation>Aggiungi a questo</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.newDocument</source>
        <translation>Nuovo documento</translation>
    </message>
    <message>
        <source>imagesToPdf.action.append</source>
        <translation>Aggiungi immagini…</translation>
    </message>
    <message>
        <source>imagesToPdf.action.new</source>
        <translation>Crea PDF da immagini…</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.append</source>
        <translation>Scegli immagini JPEG o PNG: vengono aggiunte come pagine alla fine di questo documento.</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.new</source>
        <translation>Scegli immagini JPEG o PNG: viene creato un nuovo documento con una pagina per immagine.</translation>
    </message>
    <message>
        <source>pdfToImages.resolutionStepper</source>
        <translation>Risoluzione: %1 dpi</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Se te pedirá elegir una carpeta de destino.</source>
        <translation>Ti verrà chiesto di scegliere una cartella di destinazione.</translation>
    </message>
    <message>
        <source>Exportar imágenes…</source>
        <translation>Esporta immagini…</translation>
    </message>
    <message>
        <source>Renderizando…</source>
        <translation>Rendering in corso…</translation>
    </message>
    <message>
        <source>Extraer texto</source>
        <translation>Estrai testo</translation>
    </message>
    <message>
        <source>Extrayendo…</source>
        <translation>Estrazione in corso…</translation>
    </message>
    <message>
        <source>Guardar como .txt…</source>
        <translation>Salva come .txt…</translation>
    </message>
    <message>
        <source>extractText.resultLabel</source>
        <translation>Testo estratto</translation>
    </message>
    <message>
        <source>splitBySize.maxSize</source>
        <translation>Dimensione massima per parte: %1 MB</translation>
    </message>
    <message>
        <source>splitBySize.maxSizeHint</source>
        <translation>Ogni parte riunisce pagine consecutive e resta sotto questa dimensione. Una pagina che da sola la supera forma una parte a sé.</translation>
    </message>
    <message>
        <source>splitBySize.keepsOriginal</source>
        <translation>Il documento aperto non cambia: le parti vengono salvate come nuovi file.</translation>
    </message>
    <message>
        <source>splitBySize.calculate</source>
        <translation>Calcola le parti</translation>
    </message>
    <message>
        <source>splitBySize.calculating</source>
        <translation>Calcolo in corso…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.save</source>
        <translation>
            <numerusform>Salva %1 parte…</numerusform>
            <numerusform>Salva %1 parti…</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.saving</source>
        <translation>Salvataggio…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary</source>
        <translation>
            <numerusform>%1 parte · %2</numerusform>
            <numerusform>%1 parti · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary/%2</source>
        <translation>
            <numerusform>%2 pagina in totale</numerusform>
            <numerusform>%2 pagine in totale</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.limitLine</source>
        <translation>Limite per parte: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedWarning</source>
        <translation>Pagine che da sole superano il limite: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedHint</source>
        <translation>Queste pagine finiscono in parti a sé più grandi del limite. Comprimere prima il documento può ridurle.</translation>
    </message>
    <message>
        <source>splitBySize.partSingle</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>splitBySize.partRange</source>
        <translation>Pagine %1–%2</translation>
    </message>
    <message>
        <source>splitBySize.partsList</source>
        <translation>Parti</translation>
    </message>
    <message>
        <source>pdfToImages.savedInFolder</source>
        <translation>Le immagini verranno salvate nella cartella «%1».</translation>
    </message>
</context>
</TS>
