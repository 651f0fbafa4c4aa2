<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>pdfInfo.inspect</source>
        <translation>Inspecter le PDF</translation>
    </message>
    <message>
        <source>pdfInfo.inspecting</source>
        <translation>Inspection en cours…</translation>
    </message>
    <message>
        <source>pdfInfo.version</source>
        <translation>Version PDF</translation>
    </message>
    <message>
        <source>pdfInfo.pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>pdfInfo.fileSize</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>pdfInfo.pageSize</source>
        <translation>Format de page</translation>
    </message>
    <message>
        <source>pdfInfo.encrypted</source>
        <translation>Protégé par mot de passe</translation>
    </message>
    <message>
        <source>pdfInfo.formFields</source>
        <translation>Champs de formulaire : %1</translation>
    </message>
    <message>
        <source>pdfInfo.annotations</source>
        <translation>Annotations : %1</translation>
    </message>
    <message>
        <source>pdfInfo.attachments</source>
        <translation>Pièces jointes (%1)</translation>
    </message>
    <message>
        <source>pdfInfo.xmp</source>
        <translation>Métadonnées XMP</translation>
    </message>
    <message>
        <source>pdfInfo.activeContentWarning</source>
        <translation>Contient du JavaScript ou une action automatique</translation>
    </message>
    <message>
        <source>pdfInfo.noMetadata</source>
        <translation>Aucune métadonnée d’information du document.</translation>
    </message>
    <message>
        <source>pdfInfo.metadataCaption</source>
        <translation>Informations du document</translation>
    </message>
    <message>
        <source>pdfInfo.fieldTitle</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>pdfInfo.fieldAuthor</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>pdfInfo.fieldSubject</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <source>pdfInfo.fieldKeywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreator</source>
        <translation>Application d’origine</translation>
    </message>
    <message>
        <source>pdfInfo.fieldProducer</source>
        <translation>Producteur PDF</translation>
    </message>
    <message>
        <source>pdfInfo.fieldDates</source>
        <translation>Dates de création et de modification</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreated</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>pdfInfo.fieldModified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>pdfInfo.stripLegend</source>
        <translation>Métadonnées à supprimer</translation>
    </message>
    <message>
        <source>pdfInfo.annotationAuthors</source>
        <translation>Auteurs des annotations</translation>
    </message>
    <message>
        <source>pdfInfo.cta</source>
        <translation>Supprimer les métadonnées</translation>
    </message>
    <message>
        <source>pdfInfo.stripping</source>
        <translation>Suppression des métadonnées…</translation>
    </message>
    <message>
        <source>pdfInfo.stripHint</source>
        <translation>Les pages ne sont pas modifiées. Annuler rétablit les métadonnées.</translation>
    </message>
    <message>
        <source>sanitize.inspect</source>
        <translation>Inspecter le contenu actif</translation>
    </message>
    <message>
        <source>sanitize.inspecting</source>
        <translation>Inspection en cours…</translation>
    </message>
    <message>
        <source>sanitize.clean</source>
        <translation>Aucun contenu actif : le document est propre.</translation>
    </message>
    <message>
        <source>sanitize.foundLegend</source>
        <translation>Trouvé</translation>
    </message>
    <message>
        <source>sanitize.javaScript</source>
        <translation>Actions JavaScript : %1</translation>
    </message>
    <message>
        <source>sanitize.openAction</source>
        <translation>Actions à l’ouverture : %1</translation>
    </message>
    <message>
        <source>sanitize.pageActions</source>
        <translation>Actions de page : %1</translation>
    </message>
    <message>
        <source>sanitize.annotationActions</source>
        <translation>Actions d’annotations et de champs : %1</translation>
    </message>
    <message>
        <source>sanitize.launch</source>
        <translation>Actions qui lancent des programmes : %1</translation>
    </message>
    <message>
        <source>sanitize.submit</source>
        <translation>Envois de formulaire : %1</translation>
    </message>
    <message>
        <source>sanitize.xfa</source>
        <translation>Formulaires XFA : %1</translation>
    </message>
    <message>
        <source>sanitize.other</source>
        <translation>Autres actions : %1</translation>
    </message>
    <message>
        <source>sanitize.embeddedFiles</source>
        <translation>Fichiers incorporés : %1</translation>
    </message>
    <message>
        <source>sanitize.keepAttachments</source>
        <translation>Conserver les fichiers incorporés</translation>
    </message>
    <message>
        <source>sanitize.attachmentsWarning</source>
        <translation>Un fichier incorporé peut contenir n’importe quoi, y compris des programmes. Ne les conservez que si vous faites confiance à leur source.</translation>
    </message>
    <message>
        <source>sanitize.cta</source>
        <translation>Supprimer le contenu actif</translation>
    </message>
    <message>
        <source>sanitize.cleaning</source>
        <translation>Nettoyage en cours…</translation>
    </message>
    <message>
        <source>sanitize.hint</source>
        <translation>Les scripts et les actions sont supprimés ; le contenu des pages reste. Annuler rétablit tout.</translation>
    </message>
    <message>
        <source>removeAnnotations.inspect</source>
        <translation>Compter les annotations</translation>
    </message>
    <message>
        <source>removeAnnotations.inspecting</source>
        <translation>Comptage en cours…</translation>
    </message>
    <message>
        <source>removeAnnotations.none</source>
        <translation>Aucune annotation à supprimer.</translation>
    </message>
    <message>
        <source>removeAnnotations.legend</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>removeAnnotations.comments</source>
        <translation>Commentaires et notes (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.marks</source>
        <translation>Surlignages et marques (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.stamps</source>
        <translation>Tampons (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.links</source>
        <translation>Liens (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.linksWarning</source>
        <translation>Les liens des pages ne fonctionneront plus, y compris ceux d’une table des matières.</translation>
    </message>
    <message>
        <source>removeAnnotations.cta</source>
        <translation>Supprimer les annotations</translation>
    </message>
    <message>
        <source>removeAnnotations.removing</source>
        <translation>Suppression des annotations…</translation>
    </message>
    <message>
        <source>removeAnnotations.widgets</source>
        <translation>Champs de formulaire, conservés : %1</translation>
    </message>
    <message>
        <source>removeAnnotations.other</source>
        <translation>Autres annotations, conservées : %1</translation>
    </message>
</context>
</TS>
