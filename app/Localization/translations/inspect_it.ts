<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>pdfInfo.inspect</source>
        <translation>Ispeziona PDF</translation>
    </message>
    <message>
        <source>pdfInfo.inspecting</source>
        <translation>Ispezione in corso…</translation>
    </message>
    <message>
        <source>pdfInfo.version</source>
        <translation>Versione PDF</translation>
    </message>
    <message>
        <source>pdfInfo.pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>pdfInfo.fileSize</source>
        <translation>Dimensione del file</translation>
    </message>
    <message>
        <source>pdfInfo.pageSize</source>
        <translation>Formato pagina</translation>
    </message>
    <message>
        <source>pdfInfo.encrypted</source>
        <translation>Protetto da password</translation>
    </message>
    <message>
        <source>pdfInfo.formFields</source>
        <translation>Campi modulo: %1</translation>
    </message>
    <message>
        <source>pdfInfo.annotations</source>
        <translation>Annotazioni: %1</translation>
    </message>
    <message>
        <source>pdfInfo.attachments</source>
        <translation>Allegati (%1)</translation>
    </message>
    <message>
        <source>pdfInfo.xmp</source>
        <translation>Metadati XMP</translation>
    </message>
    <message>
        <source>pdfInfo.activeContentWarning</source>
        <translation>Contiene JavaScript o un’azione automatica</translation>
    </message>
    <message>
        <source>pdfInfo.noMetadata</source>
        <translation>Nessun metadato informativo del documento.</translation>
    </message>
    <message>
        <source>pdfInfo.metadataCaption</source>
        <translation>Informazioni documento</translation>
    </message>
    <message>
        <source>pdfInfo.fieldTitle</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>pdfInfo.fieldAuthor</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>pdfInfo.fieldSubject</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>pdfInfo.fieldKeywords</source>
        <translation>Parole chiave</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreator</source>
        <translation>Applicazione di origine</translation>
    </message>
    <message>
        <source>pdfInfo.fieldProducer</source>
        <translation>Produttore PDF</translation>
    </message>
    <message>
        <source>pdfInfo.fieldDates</source>
        <translation>Date di creazione e modifica</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreated</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>pdfInfo.fieldModified</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>pdfInfo.stripLegend</source>
        <translation>Metadati da rimuovere</translation>
    </message>
    <message>
        <source>pdfInfo.annotationAuthors</source>
        <translation>Autori delle annotazioni</translation>
    </message>
    <message>
        <source>pdfInfo.cta</source>
        <translation>Rimuovi metadati</translation>
    </message>
    <message>
        <source>pdfInfo.stripping</source>
        <translation>Rimozione metadati…</translation>
    </message>
    <message>
        <source>pdfInfo.stripHint</source>
        <translation>Le pagine non cambiano. Annulla ripristina i metadati.</translation>
    </message>
    <message>
        <source>sanitize.inspect</source>
        <translation>Ispeziona contenuti attivi</translation>
    </message>
    <message>
        <source>sanitize.inspecting</source>
        <translation>Ispezione in corso…</translation>
    </message>
    <message>
        <source>sanitize.clean</source>
        <translation>Nessun contenuto attivo: il documento è pulito.</translation>
    </message>
    <message>
        <source>sanitize.foundLegend</source>
        <translation>Trovato</translation>
    </message>
    <message>
        <source>sanitize.javaScript</source>
        <translation>Azioni JavaScript: %1</translation>
    </message>
    <message>
        <source>sanitize.openAction</source>
        <translation>Azioni all’apertura: %1</translation>
    </message>
    <message>
        <source>sanitize.pageActions</source>
        <translation>Azioni di pagina: %1</translation>
    </message>
    <message>
        <source>sanitize.annotationActions</source>
        <translation>Azioni di annotazioni e campi: %1</translation>
    </message>
    <message>
        <source>sanitize.launch</source>
        <translation>Azioni che avviano programmi: %1</translation>
    </message>
    <message>
        <source>sanitize.submit</source>
        <translation>Invii di modulo: %1</translation>
    </message>
    <message>
        <source>sanitize.xfa</source>
        <translation>Moduli XFA: %1</translation>
    </message>
    <message>
        <source>sanitize.other</source>
        <translation>Altre azioni: %1</translation>
    </message>
    <message>
        <source>sanitize.embeddedFiles</source>
        <translation>File incorporati: %1</translation>
    </message>
    <message>
        <source>sanitize.keepAttachments</source>
        <translation>Mantieni i file incorporati</translation>
    </message>
    <message>
        <source>sanitize.attachmentsWarning</source>
        <translation>Un file incorporato può contenere qualsiasi cosa, anche programmi. Mantienili solo se ti fidi della loro origine.</translation>
    </message>
    <message>
        <source>sanitize.cta</source>
        <translation>Rimuovi contenuti attivi</translation>
    </message>
    <message>
        <source>sanitize.cleaning</source>
        <translation>Pulizia in corso…</translation>
    </message>
    <message>
        <source>sanitize.hint</source>
        <translation>Script e azioni vengono rimossi; il contenuto delle pagine resta. Annulla ripristina tutto.</translation>
    </message>
    <message>
        <source>removeAnnotations.inspect</source>
        <translation>Conta annotazioni</translation>
    </message>
    <message>
        <source>removeAnnotations.inspecting</source>
        <translation>Conteggio in corso…</translation>
    </message>
    <message>
        <source>removeAnnotations.none</source>
        <translation>Nessuna annotazione da rimuovere.</translation>
    </message>
    <message>
        <source>removeAnnotations.legend</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>removeAnnotations.comments</source>
        <translation>Commenti e note (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.marks</source>
        <translation>Evidenziazioni e segni (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.stamps</source>
        <translation>Timbri (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.links</source>
        <translation>Link (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.linksWarning</source>
        <translation>I link nelle pagine smetteranno di funzionare, anche quelli di un indice.</translation>
    </message>
    <message>
        <source>removeAnnotations.cta</source>
        <translation>Rimuovi annotazioni</translation>
    </message>
    <message>
        <source>removeAnnotations.removing</source>
        <translation>Rimozione annotazioni…</translation>
    </message>
    <message>
        <source>removeAnnotations.widgets</source>
        <translation>Campi modulo, che restano: %1</translation>
    </message>
    <message>
        <source>removeAnnotations.other</source>
        <translation>Altre annotazioni, che restano: %1</translation>
    </message>
</context>
</TS>
