<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>pdfInfo.inspect</source>
        <translation>Inspect PDF</translation>
    </message>
    <message>
        <source>pdfInfo.inspecting</source>
        <translation>Inspecting…</translation>
    </message>
    <message>
        <source>pdfInfo.version</source>
        <translation>PDF version</translation>
    </message>
    <message>
        <source>pdfInfo.pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>pdfInfo.fileSize</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>pdfInfo.pageSize</source>
        <translation>Page size</translation>
    </message>
    <message>
        <source>pdfInfo.encrypted</source>
        <translation>Password protected</translation>
    </message>
    <message>
        <source>pdfInfo.formFields</source>
        <translation>Form fields: %1</translation>
    </message>
    <message>
        <source>pdfInfo.annotations</source>
        <translation>Annotations: %1</translation>
    </message>
    <message>
        <source>pdfInfo.attachments</source>
        <translation>Attachments (%1)</translation>
    </message>
    <message>
        <source>pdfInfo.xmp</source>
        <translation>XMP metadata</translation>
    </message>
    <message>
        <source>pdfInfo.activeContentWarning</source>
        <translation>Contains JavaScript or an automatic action</translation>
    </message>
    <message>
        <source>pdfInfo.noMetadata</source>
        <translation>No document information metadata.</translation>
    </message>
    <message>
        <source>pdfInfo.metadataCaption</source>
        <translation>Document information</translation>
    </message>
    <message>
        <source>pdfInfo.fieldTitle</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>pdfInfo.fieldAuthor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>pdfInfo.fieldSubject</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>pdfInfo.fieldKeywords</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreator</source>
        <translation>Creator</translation>
    </message>
    <message>
        <source>pdfInfo.fieldProducer</source>
        <translation>PDF producer</translation>
    </message>
    <message>
        <source>pdfInfo.fieldDates</source>
        <translation>Creation and modification dates</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreated</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>pdfInfo.fieldModified</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>pdfInfo.stripLegend</source>
        <translation>Metadata to remove</translation>
    </message>
    <message>
        <source>pdfInfo.annotationAuthors</source>
        <translation>Annotation authors</translation>
    </message>
    <message>
        <source>pdfInfo.cta</source>
        <translation>Remove metadata</translation>
    </message>
    <message>
        <source>pdfInfo.stripping</source>
        <translation>Removing metadata…</translation>
    </message>
    <message>
        <source>pdfInfo.stripHint</source>
        <translation>The pages are not changed. Undo brings the metadata back.</translation>
    </message>
    <message>
        <source>sanitize.inspect</source>
        <translation>Inspect active content</translation>
    </message>
    <message>
        <source>sanitize.inspecting</source>
        <translation>Inspecting…</translation>
    </message>
    <message>
        <source>sanitize.clean</source>
        <translation>No active content: the document is clean.</translation>
    </message>
    <message>
        <source>sanitize.foundLegend</source>
        <translation>Found</translation>
    </message>
    <message>
        <source>sanitize.javaScript</source>
        <translation>JavaScript actions: %1</translation>
    </message>
    <message>
        <source>sanitize.openAction</source>
        <translation>Actions on opening: %1</translation>
    </message>
    <message>
        <source>sanitize.pageActions</source>
        <translation>Page actions: %1</translation>
    </message>
    <message>
        <source>sanitize.annotationActions</source>
        <translation>Annotation and field actions: %1</translation>
    </message>
    <message>
        <source>sanitize.launch</source>
        <translation>Actions that launch programs: %1</translation>
    </message>
    <message>
        <source>sanitize.submit</source>
        <translation>Form submissions: %1</translation>
    </message>
    <message>
        <source>sanitize.xfa</source>
        <translation>XFA forms: %1</translation>
    </message>
    <message>
        <source>sanitize.other</source>
        <translation>Other actions: %1</translation>
    </message>
    <message>
        <source>sanitize.embeddedFiles</source>
        <translation>Embedded files: %1</translation>
    </message>
    <message>
        <source>sanitize.keepAttachments</source>
        <translation>Keep embedded files</translation>
    </message>
    <message>
        <source>sanitize.attachmentsWarning</source>
        <translation>An embedded file can hold anything, including programs. Keep them only if you trust where they come from.</translation>
    </message>
    <message>
        <source>sanitize.cta</source>
        <translation>Remove active content</translation>
    </message>
    <message>
        <source>sanitize.cleaning</source>
        <translation>Cleaning…</translation>
    </message>
    <message>
        <source>sanitize.hint</source>
        <translation>Scripts and actions are removed; what the pages show stays. Undo brings everything back.</translation>
    </message>
    <message>
        <source>removeAnnotations.inspect</source>
        <translation>Count annotations</translation>
    </message>
    <message>
        <source>removeAnnotations.inspecting</source>
        <translation>Counting…</translation>
    </message>
    <message>
        <source>removeAnnotations.none</source>
        <translation>No annotations that can be removed.</translation>
    </message>
    <message>
        <source>removeAnnotations.legend</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>removeAnnotations.comments</source>
        <translation>Comments and notes (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.marks</source>
        <translation>Highlights and marks (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.stamps</source>
        <translation>Stamps (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.links</source>
        <translation>Links (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.linksWarning</source>
        <translation>Links on the pages stop working, including those in a table of contents.</translation>
    </message>
    <message>
        <source>removeAnnotations.cta</source>
        <translation>Remove annotations</translation>
    </message>
    <message>
        <source>removeAnnotations.removing</source>
        <translation>Removing annotations…</translation>
    </message>
    <message>
        <source>removeAnnotations.widgets</source>
        <translation>Form fields, which are kept: %1</translation>
    </message>
    <message>
        <source>removeAnnotations.other</source>
        <translation>Other annotations, which are kept: %1</translation>
    </message>
</context>
</TS>
