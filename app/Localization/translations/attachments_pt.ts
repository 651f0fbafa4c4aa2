<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message numerus="yes">
        <source>attachments.foundLegend</source>
        <translation>
            <numerusform>%1 anexo</numerusform>
            <numerusform>%1 anexos</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.notEncryptedWarning</source>
        <translation>Os anexos não são encriptados: qualquer pessoa que abra o PDF pode extraí-los.</translation>
    </message>
    <message>
        <source>attachments.none</source>
        <translation>Este PDF não tem anexos.</translation>
    </message>
    <message>
        <source>attachments.extract</source>
        <translation>Extrair</translation>
    </message>
    <message>
        <source>attachments.extractNamed</source>
        <translation>Extrair «%1»</translation>
    </message>
    <message>
        <source>attachments.sourceNames</source>
        <translation>Anexo do documento</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotation</source>
        <translation>Anotação</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotationPage</source>
        <translation>Anotação na página %1</translation>
    </message>
    <message>
        <source>attachments.attachedAs</source>
        <translation>Anexado como: %1</translation>
    </message>
    <message numerus="yes">
        <source>attachments.keptCount</source>
        <translation>
            <numerusform>%1 anexo existente mantido</numerusform>
            <numerusform>%1 anexos existentes mantidos</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removedList</source>
        <translation>Removido: %1</translation>
    </message>
    <message>
        <source>attachments.removedBytes</source>
        <translation>O ficheiro ficou %1 mais pequeno.</translation>
    </message>
    <message>
        <source>attachments.grewBytes</source>
        <translation>Ao ser reescrito, o ficheiro cresceu %1.</translation>
    </message>
    <message>
        <source>attachments.nothingRemoved</source>
        <translation>Nada foi removido: nenhum nome correspondia a um anexo.</translation>
    </message>
    <message>
        <source>attachments.notFound</source>
        <translation>Não encontrado: %1</translation>
    </message>
    <message>
        <source>attachments.add</source>
        <translation>Anexar ficheiros…</translation>
    </message>
    <message>
        <source>attachments.adding</source>
        <translation>A anexar…</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removeSelected</source>
        <translation>
            <numerusform>Remover %1 selecionado</numerusform>
            <numerusform>Remover %1 selecionados</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removing</source>
        <translation>A remover…</translation>
    </message>
    <message>
        <source>attachments.limitsHint</source>
        <translation>Até 20 ficheiros e 52,4 MB no total de cada vez.</translation>
    </message>
    <message>
        <source>attachments.keyboardHint</source>
        <translation>Espaço marca um anexo; Enter extrai-o.</translation>
    </message>
</context>
</TS>
