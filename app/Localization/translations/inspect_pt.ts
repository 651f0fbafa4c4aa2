<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>pdfInfo.inspect</source>
        <translation>Inspecionar PDF</translation>
    </message>
    <message>
        <source>pdfInfo.inspecting</source>
        <translation>A inspecionar…</translation>
    </message>
    <message>
        <source>pdfInfo.version</source>
        <translation>Versão do PDF</translation>
    </message>
    <message>
        <source>pdfInfo.pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>pdfInfo.fileSize</source>
        <translation>Tamanho do ficheiro</translation>
    </message>
    <message>
        <source>pdfInfo.pageSize</source>
        <translation>Tamanho da página</translation>
    </message>
    <message>
        <source>pdfInfo.encrypted</source>
        <translation>Protegido por palavra-passe</translation>
    </message>
    <message>
        <source>pdfInfo.formFields</source>
        <translation>Campos de formulário: %1</translation>
    </message>
    <message>
        <source>pdfInfo.annotations</source>
        <translation>Anotações: %1</translation>
    </message>
    <message>
        <source>pdfInfo.attachments</source>
        <translation>Anexos (%1)</translation>
    </message>
    <message>
        <source>pdfInfo.xmp</source>
        <translation>Metadados XMP</translation>
    </message>
    <message>
        <source>pdfInfo.activeContentWarning</source>
        <translation>Contém JavaScript ou uma ação automática</translation>
    </message>
    <message>
        <source>pdfInfo.noMetadata</source>
        <translation>Sem metadados de informação do documento.</translation>
    </message>
    <message>
        <source>pdfInfo.metadataCaption</source>
        <translation>Informações do documento</translation>
    </message>
    <message>
        <source>pdfInfo.fieldTitle</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>pdfInfo.fieldAuthor</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>pdfInfo.fieldSubject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <source>pdfInfo.fieldKeywords</source>
        <translation>Palavras-chave</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreator</source>
        <translation>Aplicação de origem</translation>
    </message>
    <message>
        <source>pdfInfo.fieldProducer</source>
        <translation>Produtor do PDF</translation>
    </message>
    <message>
        <source>pdfInfo.fieldDates</source>
        <translation>Datas de criação e modificação</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreated</source>
        <translation>Criado</translation>
    </message>
    <message>
        <source>pdfInfo.fieldModified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>pdfInfo.stripLegend</source>
        <translation>Metadados a remover</translation>
    </message>
    <message>
        <source>pdfInfo.annotationAuthors</source>
        <translation>Autores das anotações</translation>
    </message>
    <message>
        <source>pdfInfo.cta</source>
        <translation>Remover metadados</translation>
    </message>
    <message>
        <source>pdfInfo.stripping</source>
        <translation>A remover os metadados…</translation>
    </message>
    <message>
        <source>pdfInfo.stripHint</source>
        <translation>As páginas não mudam. Desfazer restaura os metadados.</translation>
    </message>
    <message>
        <source>sanitize.inspect</source>
        <translation>Inspecionar conteúdo ativo</translation>
    </message>
    <message>
        <source>sanitize.inspecting</source>
        <translation>A inspecionar…</translation>
    </message>
    <message>
        <source>sanitize.clean</source>
        <translation>Nenhum conteúdo ativo: o documento está limpo.</translation>
    </message>
    <message>
        <source>sanitize.foundLegend</source>
        <translation>Encontrado</translation>
    </message>
    <message>
        <source>sanitize.javaScript</source>
        <translation>Ações JavaScript: %1</translation>
    </message>
    <message>
        <source>sanitize.openAction</source>
        <translation>Ações ao abrir: %1</translation>
    </message>
    <message>
        <source>sanitize.pageActions</source>
        <translation>Ações de página: %1</translation>
    </message>
    <message>
        <source>sanitize.annotationActions</source>
        <translation>Ações de anotações e campos: %1</translation>
    </message>
    <message>
        <source>sanitize.launch</source>
        <translation>Ações que abrem programas: %1</translation>
    </message>
    <message>
        <source>sanitize.submit</source>
        <translation>Envios de formulário: %1</translation>
    </message>
    <message>
        <source>sanitize.xfa</source>
        <translation>Formulários XFA: %1</translation>
    </message>
    <message>
        <source>sanitize.other</source>
        <translation>Outras ações: %1</translation>
    </message>
    <message>
        <source>sanitize.embeddedFiles</source>
        <translation>Ficheiros incorporados: %1</translation>
    </message>
    <message>
        <source>sanitize.keepAttachments</source>
        <translation>Manter os ficheiros incorporados</translation>
    </message>
    <message>
        <source>sanitize.attachmentsWarning</source>
        <translation>Um ficheiro incorporado pode conter qualquer coisa, incluindo programas. Mantenha-os apenas se confiar na origem.</translation>
    </message>
    <message>
        <source>sanitize.cta</source>
        <translation>Remover conteúdo ativo</translation>
    </message>
    <message>
        <source>sanitize.cleaning</source>
        <translation>A limpar…</translation>
    </message>
    <message>
        <source>sanitize.hint</source>
        <translation>Scripts e ações são removidos; o conteúdo das páginas permanece. Desfazer restaura tudo.</translation>
    </message>
    <message>
        <source>removeAnnotations.inspect</source>
        <translation>Contar anotações</translation>
    </message>
    <message>
        <source>removeAnnotations.inspecting</source>
        <translation>A contar…</translation>
    </message>
    <message>
        <source>removeAnnotations.none</source>
        <translation>Nenhuma anotação que possa ser removida.</translation>
    </message>
    <message>
        <source>removeAnnotations.legend</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>removeAnnotations.comments</source>
        <translation>Comentários e notas (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.marks</source>
        <translation>Realces e marcações (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.stamps</source>
        <translation>Carimbos (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.links</source>
        <translation>Ligações (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.linksWarning</source>
        <translation>As ligações das páginas deixarão de funcionar, incluindo as de um índice.</translation>
    </message>
    <message>
        <source>removeAnnotations.cta</source>
        <translation>Remover anotações</translation>
    </message>
    <message>
        <source>removeAnnotations.removing</source>
        <translation>A remover as anotações…</translation>
    </message>
    <message>
        <source>removeAnnotations.widgets</source>
        <translation>Campos de formulário, que são mantidos: %1</translation>
    </message>
    <message>
        <source>removeAnnotations.other</source>
        <translation>Outras anotações, que são mantidas: %1</translation>
    </message>
</context>
</TS>
