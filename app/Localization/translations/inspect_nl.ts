<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>pdfInfo.inspect</source>
        <translation>PDF inspecteren</translation>
    </message>
    <message>
        <source>pdfInfo.inspecting</source>
        <translation>Bezig met inspecteren…</translation>
    </message>
    <message>
        <source>pdfInfo.version</source>
        <translation>PDF-versie</translation>
    </message>
    <message>
        <source>pdfInfo.pages</source>
        <translation>Pagina’s</translation>
    </message>
    <message>
        <source>pdfInfo.fileSize</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>pdfInfo.pageSize</source>
        <translation>Paginaformaat</translation>
    </message>
    <message>
        <source>pdfInfo.encrypted</source>
        <translation>Beveiligd met wachtwoord</translation>
    </message>
    <message>
        <source>pdfInfo.formFields</source>
        <translation>Formuliervelden: %1</translation>
    </message>
    <message>
        <source>pdfInfo.annotations</source>
        <translation>Annotaties: %1</translation>
    </message>
    <message>
        <source>pdfInfo.attachments</source>
        <translation>Bijlagen (%1)</translation>
    </message>
    <message>
        <source>pdfInfo.xmp</source>
        <translation>XMP-metagegevens</translation>
    </message>
    <message>
        <source>pdfInfo.activeContentWarning</source>
        <translation>Bevat JavaScript of een automatische actie</translation>
    </message>
    <message>
        <source>pdfInfo.noMetadata</source>
        <translation>Geen metagegevens met documentinformatie.</translation>
    </message>
    <message>
        <source>pdfInfo.metadataCaption</source>
        <translation>Documentinformatie</translation>
    </message>
    <message>
        <source>pdfInfo.fieldTitle</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>pdfInfo.fieldAuthor</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>pdfInfo.fieldSubject</source>
        <translation>Onderwerp</translation>
    </message>
    <message>
        <source>pdfInfo.fieldKeywords</source>
        <translation>Trefwoorden</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreator</source>
        <translation>Gemaakt met</translation>
    </message>
    <message>
        <source>pdfInfo.fieldProducer</source>
        <translation>PDF-producent</translation>
    </message>
    <message>
        <source>pdfInfo.fieldDates</source>
        <translation>Aanmaak- en wijzigingsdatum</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreated</source>
        <translation>Gemaakt</translation>
    </message>
    <message>
        <source>pdfInfo.fieldModified</source>
        <translation>Gewijzigd</translation>
    </message>
    <message>
        <source>pdfInfo.stripLegend</source>
        <translation>Te verwijderen metagegevens</translation>
    </message>
    <message>
        <source>pdfInfo.annotationAuthors</source>
        <translation>Auteurs van annotaties</translation>
    </message>
    <message>
        <source>pdfInfo.cta</source>
        <translation>Metagegevens verwijderen</translation>
    </message>
    <message>
        <source>pdfInfo.stripping</source>
        <translation>Bezig met verwijderen…</translation>
    </message>
    <message>
        <source>pdfInfo.stripHint</source>
        <translation>De pagina’s veranderen niet. Ongedaan maken zet de metagegevens terug.</translation>
    </message>
    <message>
        <source>sanitize.inspect</source>
        <translation>Actieve inhoud inspecteren</translation>
    </message>
    <message>
        <source>sanitize.inspecting</source>
        <translation>Bezig met inspecteren…</translation>
    </message>
    <message>
        <source>sanitize.clean</source>
        <translation>Geen actieve inhoud: het document is schoon.</translation>
    </message>
    <message>
        <source>sanitize.foundLegend</source>
        <translation>Gevonden</translation>
    </message>
    <message>
        <source>sanitize.javaScript</source>
        <translation>JavaScript-acties: %1</translation>
    </message>
    <message>
        <source>sanitize.openAction</source>
        <translation>Acties bij openen: %1</translation>
    </message>
    <message>
        <source>sanitize.pageActions</source>
        <translation>Pagina-acties: %1</translation>
    </message>
    <message>
        <source>sanitize.annotationActions</source>
        <translation>Acties van annotaties en velden: %1</translation>
    </message>
    <message>
        <source>sanitize.launch</source>
        <translation>Acties die programma’s starten: %1</translation>
    </message>
    <message>
        <source>sanitize.submit</source>
        <translation>Formulierverzendingen: %1</translation>
    </message>
    <message>
        <source>sanitize.xfa</source>
        <translation>XFA-formulieren: %1</translation>
    </message>
    <message>
        <source>sanitize.other</source>
        <translation>Andere acties: %1</translation>
    </message>
    <message>
        <source>sanitize.embeddedFiles</source>
        <translation>Ingesloten bestanden: %1</translation>
    </message>
    <message>
        <source>sanitize.keepAttachments</source>
        <translation>Ingesloten bestanden behouden</translation>
    </message>
    <message>
        <source>sanitize.attachmentsWarning</source>
        <translation>Een ingesloten bestand kan alles bevatten, ook programma’s. Behoud ze alleen als je de herkomst vertrouwt.</translation>
    </message>
    <message>
        <source>sanitize.cta</source>
        <translation>Actieve inhoud verwijderen</translation>
    </message>
    <message>
        <source>sanitize.cleaning</source>
        <translation>Bezig met opschonen…</translation>
    </message>
    <message>
        <source>sanitize.hint</source>
        <translation>Scripts en acties worden verwijderd; de inhoud van de pagina’s blijft. Ongedaan maken zet alles terug.</translation>
    </message>
    <message>
        <source>removeAnnotations.inspect</source>
        <translation>Annotaties tellen</translation>
    </message>
    <message>
        <source>removeAnnotations.inspecting</source>
        <translation>Bezig met tellen…</translation>
    </message>
    <message>
        <source>removeAnnotations.none</source>
        <translation>Geen annotaties die verwijderd kunnen worden.</translation>
    </message>
    <message>
        <source>removeAnnotations.legend</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>removeAnnotations.comments</source>
        <translation>Opmerkingen en notities (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.marks</source>
        <translation>Markeringen en aanduidingen (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.stamps</source>
        <translation>Stempels (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.links</source>
        <translation>Koppelingen (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.linksWarning</source>
        <translation>Koppelingen op de pagina’s werken niet meer, ook die van een inhoudsopgave.</translation>
    </message>
    <message>
        <source>removeAnnotations.cta</source>
        <translation>Annotaties verwijderen</translation>
    </message>
    <message>
        <source>removeAnnotations.removing</source>
        <translation>Bezig met verwijderen…</translation>
    </message>
    <message>
        <source>removeAnnotations.widgets</source>
        <translation>Formuliervelden, die blijven: %1</translation>
    </message>
    <message>
        <source>removeAnnotations.other</source>
        <translation>Andere annotaties, die blijven: %1</translation>
    </message>
</context>
</TS>
