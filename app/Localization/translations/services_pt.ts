<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.noPdf</source>
        <translation>A seleção não contém nenhum ficheiro PDF.</translation>
    </message>
    <message>
        <source>service.needTwo</source>
        <translation>Selecione pelo menos dois ficheiros PDF para combinar.</translation>
    </message>
    <message>
        <source>service.merge.unreadable</source>
        <translation>Não foi possível ler estes ficheiros: %1</translation>
    </message>
    <message>
        <source>service.merge.filename</source>
        <translation>Combinado.pdf</translation>
    </message>
    <message>
        <source>service.suffix.images</source>
        <translation>-imagens</translation>
    </message>
    <message>
        <source>service.readError</source>
        <translation>Não foi possível ler o ficheiro.</translation>
    </message>
    <message>
        <source>service.error.title</source>
        <translation>Não foi possível processar alguns ficheiros</translation>
    </message>
    <message>
        <source>service.compress.doneTitle</source>
        <translation>Comprimir PDF</translation>
    </message>
    <message>
        <source>service.extractText.doneTitle</source>
        <translation>Extrair texto</translation>
    </message>
    <message>
        <source>service.pdfToImages.doneTitle</source>
        <translation>PDF para imagens</translation>
    </message>
    <message>
        <source>service.merge.doneTitle</source>
        <translation>Combinar PDF</translation>
    </message>
    <message>
        <source>service.unreachable</source>
        <translation>Não foi possível contactar o Tessary para lhe entregar o pedido: %1</translation>
    </message>
</context>
</TS>
