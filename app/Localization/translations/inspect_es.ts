<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>pdfInfo.inspect</source>
        <translation>Inspeccionar PDF</translation>
    </message>
    <message>
        <source>pdfInfo.inspecting</source>
        <translation>Inspeccionando…</translation>
    </message>
    <message>
        <source>pdfInfo.version</source>
        <translation>Versión de PDF</translation>
    </message>
    <message>
        <source>pdfInfo.pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>pdfInfo.fileSize</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>pdfInfo.pageSize</source>
        <translation>Tamaño de página</translation>
    </message>
    <message>
        <source>pdfInfo.encrypted</source>
        <translation>Protegido con contraseña</translation>
    </message>
    <message>
        <source>pdfInfo.formFields</source>
        <translation>Campos de formulario: %1</translation>
    </message>
    <message>
        <source>pdfInfo.annotations</source>
        <translation>Anotaciones: %1</translation>
    </message>
    <message>
        <source>pdfInfo.attachments</source>
        <translation>Adjuntos (%1)</translation>
    </message>
    <message>
        <source>pdfInfo.xmp</source>
        <translation>Metadatos XMP</translation>
    </message>
    <message>
        <source>pdfInfo.activeContentWarning</source>
        <translation>Contiene JavaScript o una acción automática</translation>
    </message>
    <message>
        <source>pdfInfo.noMetadata</source>
        <translation>Sin metadatos de información del documento.</translation>
    </message>
    <message>
        <source>pdfInfo.metadataCaption</source>
        <translation>Información del documento</translation>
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
        <translation>Asunto</translation>
    </message>
    <message>
        <source>pdfInfo.fieldKeywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreator</source>
        <translation>Aplicación de origen</translation>
    </message>
    <message>
        <source>pdfInfo.fieldProducer</source>
        <translation>Generador de PDF</translation>
    </message>
    <message>
        <source>pdfInfo.fieldDates</source>
        <translation>Fechas de creación y modificación</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreated</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>pdfInfo.fieldModified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>pdfInfo.stripLegend</source>
        <translation>Metadatos que se quitarán</translation>
    </message>
    <message>
        <source>pdfInfo.annotationAuthors</source>
        <translation>Autores de las anotaciones</translation>
    </message>
    <message>
        <source>pdfInfo.cta</source>
        <translation>Quitar metadatos</translation>
    </message>
    <message>
        <source>pdfInfo.stripping</source>
        <translation>Quitando metadatos…</translation>
    </message>
    <message>
        <source>pdfInfo.stripHint</source>
        <translation>Las páginas no cambian. Deshacer devuelve los metadatos.</translation>
    </message>
    <message>
        <source>sanitize.inspect</source>
        <translation>Inspeccionar contenido activo</translation>
    </message>
    <message>
        <source>sanitize.inspecting</source>
        <translation>Inspeccionando…</translation>
    </message>
    <message>
        <source>sanitize.clean</source>
        <translation>No hay contenido activo: el documento está limpio.</translation>
    </message>
    <message>
        <source>sanitize.foundLegend</source>
        <translation>Encontrado</translation>
    </message>
    <message>
        <source>sanitize.javaScript</source>
        <translation>Acciones JavaScript: %1</translation>
    </message>
    <message>
        <source>sanitize.openAction</source>
        <translation>Acciones al abrir: %1</translation>
    </message>
    <message>
        <source>sanitize.pageActions</source>
        <translation>Acciones de página: %1</translation>
    </message>
    <message>
        <source>sanitize.annotationActions</source>
        <translation>Acciones de anotaciones y campos: %1</translation>
    </message>
    <message>
        <source>sanitize.launch</source>
        <translation>Acciones que abren programas: %1</translation>
    </message>
    <message>
        <source>sanitize.submit</source>
        <translation>Envíos de formulario: %1</translation>
    </message>
    <message>
        <source>sanitize.xfa</source>
        <translation>Formularios XFA: %1</translation>
    </message>
    <message>
        <source>sanitize.other</source>
        <translation>Otras acciones: %1</translation>
    </message>
    <message>
        <source>sanitize.embeddedFiles</source>
        <translation>Archivos incrustados: %1</translation>
    </message>
    <message>
        <source>sanitize.keepAttachments</source>
        <translation>Conservar los archivos incrustados</translation>
    </message>
    <message>
        <source>sanitize.attachmentsWarning</source>
        <translation>Un archivo incrustado puede contener cualquier cosa, también programas. Consérvalos solo si confías en su origen.</translation>
    </message>
    <message>
        <source>sanitize.cta</source>
        <translation>Quitar contenido activo</translation>
    </message>
    <message>
        <source>sanitize.cleaning</source>
        <translation>Limpiando…</translation>
    </message>
    <message>
        <source>sanitize.hint</source>
        <translation>Se quitan los scripts y las acciones; el contenido de las páginas no cambia. Deshacer lo devuelve todo.</translation>
    </message>
    <message>
        <source>removeAnnotations.inspect</source>
        <translation>Contar anotaciones</translation>
    </message>
    <message>
        <source>removeAnnotations.inspecting</source>
        <translation>Contando…</translation>
    </message>
    <message>
        <source>removeAnnotations.none</source>
        <translation>No hay anotaciones que se puedan quitar.</translation>
    </message>
    <message>
        <source>removeAnnotations.legend</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>removeAnnotations.comments</source>
        <translation>Comentarios y notas (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.marks</source>
        <translation>Resaltados y marcas (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.stamps</source>
        <translation>Sellos (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.links</source>
        <translation>Enlaces (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.linksWarning</source>
        <translation>Los enlaces de las páginas dejarán de funcionar, también los del índice.</translation>
    </message>
    <message>
        <source>removeAnnotations.cta</source>
        <translation>Quitar anotaciones</translation>
    </message>
    <message>
        <source>removeAnnotations.removing</source>
        <translation>Quitando anotaciones…</translation>
    </message>
    <message>
        <source>removeAnnotations.widgets</source>
        <translation>Campos de formulario, que se conservan: %1</translation>
    </message>
    <message>
        <source>removeAnnotations.other</source>
        <translation>Otras anotaciones, que se conservan: %1</translation>
    </message>
</context>
</TS>
