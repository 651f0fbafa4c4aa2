<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imagesToPdf.mode.picker</source>
        <translation>Uso das imagens</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.append</source>
        <translation>Adicionar a este</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.newDocument</source>
        <translation>Documento novo</translation>
    </message>
    <message>
        <source>imagesToPdf.action.append</source>
        <translation>Adicionar imagens…</translation>
    </message>
    <message>
        <source>imagesToPdf.action.new</source>
        <translation>Criar um PDF novo…</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.append</source>
        <translation>Escolha imagens JPEG ou PNG: são adicionadas como páginas no fim deste documento.</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.new</source>
        <translation>Escolha imagens JPEG ou PNG: é criado um documento novo com uma página por imagem.</translation>
    </message>
    <message>
        <source>pdfToImages.resolutionStepper</source>
        <translation>Resolução: %1 ppp</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Se te pedirá elegir una carpeta de destino.</source>
        <translation>Ser-lhe-á pedido que escolha uma pasta de destino.</translation>
    </message>
    <message>
        <source>Exportar imágenes…</source>
        <translation>Exportar imagens…</translation>
    </message>
    <message>
        <source>Renderizando…</source>
        <translation>A renderizar…</translation>
    </message>
    <message>
        <source>Extraer texto</source>
        <translation>Extrair texto</translation>
    </message>
    <message>
        <source>Extrayendo…</source>
        <translation>A extrair…</translation>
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
        <translation>Tamanho máximo por parte: %1 MB</translation>
    </message>
    <message>
        <source>splitBySize.maxSizeHint</source>
        <translation>Cada parte reúne páginas seguidas e fica abaixo deste tamanho. Uma página que sozinha o ultrapassa fica numa parte própria.</translation>
    </message>
    <message>
        <source>splitBySize.keepsOriginal</source>
        <translation>O documento aberto não muda: as partes são guardadas como ficheiros novos.</translation>
    </message>
    <message>
        <source>splitBySize.calculate</source>
        <translation>Calcular partes</translation>
    </message>
    <message>
        <source>splitBySize.calculating</source>
        <translation>A calcular…</translation>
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
        <translation>A guardar as partes…</translation>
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
            <numerusform>%2 página no total</numerusform>
            <numerusform>%2 páginas no total</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.limitLine</source>
        <translation>Limite por parte: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedWarning</source>
        <translation>Páginas que sozinhas ultrapassam o limite: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedHint</source>
        <translation>Estas páginas ficam em partes próprias maiores do que o limite. Comprimir primeiro o documento pode reduzi-las.</translation>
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
        <translation>As imagens serão guardadas na pasta «%1».</translation>
    </message>
</context>
</TS>
