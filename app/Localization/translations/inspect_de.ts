<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>pdfInfo.inspect</source>
        <translation>PDF prüfen</translation>
    </message>
    <message>
        <source>pdfInfo.inspecting</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>pdfInfo.version</source>
        <translation>PDF-Version</translation>
    </message>
    <message>
        <source>pdfInfo.pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>pdfInfo.fileSize</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>pdfInfo.pageSize</source>
        <translation>Seitengröße</translation>
    </message>
    <message>
        <source>pdfInfo.encrypted</source>
        <translation>Passwortgeschützt</translation>
    </message>
    <message>
        <source>pdfInfo.formFields</source>
        <translation>Formularfelder: %1</translation>
    </message>
    <message>
        <source>pdfInfo.annotations</source>
        <translation>Anmerkungen: %1</translation>
    </message>
    <message>
        <source>pdfInfo.attachments</source>
        <translation>Anhänge (%1)</translation>
    </message>
    <message>
        <source>pdfInfo.xmp</source>
        <translation>XMP-Metadaten</translation>
    </message>
    <message>
        <source>pdfInfo.activeContentWarning</source>
        <translation>Enthält JavaScript oder eine automatische Aktion</translation>
    </message>
    <message>
        <source>pdfInfo.noMetadata</source>
        <translation>Keine Metadaten der Dokumentinformation.</translation>
    </message>
    <message>
        <source>pdfInfo.metadataCaption</source>
        <translation>Dokumentinformation</translation>
    </message>
    <message>
        <source>pdfInfo.fieldTitle</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>pdfInfo.fieldAuthor</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>pdfInfo.fieldSubject</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>pdfInfo.fieldKeywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreator</source>
        <translation>Erstellt mit</translation>
    </message>
    <message>
        <source>pdfInfo.fieldProducer</source>
        <translation>PDF-Erzeuger</translation>
    </message>
    <message>
        <source>pdfInfo.fieldDates</source>
        <translation>Erstellungs- und Änderungsdatum</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreated</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>pdfInfo.fieldModified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>pdfInfo.stripLegend</source>
        <translation>Zu entfernende Metadaten</translation>
    </message>
    <message>
        <source>pdfInfo.annotationAuthors</source>
        <translation>Autoren der Anmerkungen</translation>
    </message>
    <message>
        <source>pdfInfo.cta</source>
        <translation>Metadaten entfernen</translation>
    </message>
    <message>
        <source>pdfInfo.stripping</source>
        <translation>Metadaten werden entfernt …</translation>
    </message>
    <message>
        <source>pdfInfo.stripHint</source>
        <translation>Die Seiten bleiben unverändert. „Rückgängig“ stellt die Metadaten wieder her.</translation>
    </message>
    <message>
        <source>sanitize.inspect</source>
        <translation>Aktive Inhalte prüfen</translation>
    </message>
    <message>
        <source>sanitize.inspecting</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>sanitize.clean</source>
        <translation>Keine aktiven Inhalte: Das Dokument ist sauber.</translation>
    </message>
    <message>
        <source>sanitize.foundLegend</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>sanitize.javaScript</source>
        <translation>JavaScript-Aktionen: %1</translation>
    </message>
    <message>
        <source>sanitize.openAction</source>
        <translation>Aktionen beim Öffnen: %1</translation>
    </message>
    <message>
        <source>sanitize.pageActions</source>
        <translation>Seitenaktionen: %1</translation>
    </message>
    <message>
        <source>sanitize.annotationActions</source>
        <translation>Aktionen von Anmerkungen und Feldern: %1</translation>
    </message>
    <message>
        <source>sanitize.launch</source>
        <translation>Aktionen, die Programme starten: %1</translation>
    </message>
    <message>
        <source>sanitize.submit</source>
        <translation>Formularübermittlungen: %1</translation>
    </message>
    <message>
        <source>sanitize.xfa</source>
        <translation>XFA-Formulare: %1</translation>
    </message>
    <message>
        <source>sanitize.other</source>
        <translation>Weitere Aktionen: %1</translation>
    </message>
    <message>
        <source>sanitize.embeddedFiles</source>
        <translation>Eingebettete Dateien: %1</translation>
    </message>
    <message>
        <source>sanitize.keepAttachments</source>
        <translation>Eingebettete Dateien behalten</translation>
    </message>
    <message>
        <source>sanitize.attachmentsWarning</source>
        <translation>Eine eingebettete Datei kann alles enthalten, auch Programme. Behalten Sie sie nur, wenn Sie der Herkunft vertrauen.</translation>
    </message>
    <message>
        <source>sanitize.cta</source>
        <translation>Aktive Inhalte entfernen</translation>
    </message>
    <message>
        <source>sanitize.cleaning</source>
        <translation>Wird bereinigt …</translation>
    </message>
    <message>
        <source>sanitize.hint</source>
        <translation>Skripte und Aktionen werden entfernt; der Seiteninhalt bleibt. „Rückgängig“ stellt alles wieder her.</translation>
    </message>
    <message>
        <source>removeAnnotations.inspect</source>
        <translation>Anmerkungen zählen</translation>
    </message>
    <message>
        <source>removeAnnotations.inspecting</source>
        <translation>Wird gezählt …</translation>
    </message>
    <message>
        <source>removeAnnotations.none</source>
        <translation>Keine entfernbaren Anmerkungen.</translation>
    </message>
    <message>
        <source>removeAnnotations.legend</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>removeAnnotations.comments</source>
        <translation>Kommentare und Notizen (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.marks</source>
        <translation>Hervorhebungen und Markierungen (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.stamps</source>
        <translation>Stempel (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.links</source>
        <translation>Links (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.linksWarning</source>
        <translation>Links auf den Seiten funktionieren nicht mehr, auch die eines Inhaltsverzeichnisses.</translation>
    </message>
    <message>
        <source>removeAnnotations.cta</source>
        <translation>Anmerkungen entfernen</translation>
    </message>
    <message>
        <source>removeAnnotations.removing</source>
        <translation>Anmerkungen werden entfernt …</translation>
    </message>
    <message>
        <source>removeAnnotations.widgets</source>
        <translation>Formularfelder, die erhalten bleiben: %1</translation>
    </message>
    <message>
        <source>removeAnnotations.other</source>
        <translation>Weitere Anmerkungen, die erhalten bleiben: %1</translation>
    </message>
</context>
</TS>
