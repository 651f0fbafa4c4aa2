<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Anotación editada.</source>
        <translation>Annotation modifiée.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation>pièce jointe</translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>Dessin ajouté.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>Modifier la note</translation>
    </message>
    <message>
        <source>engine.error.encrypted</source>
        <translation>Le PDF est chiffré. Ouvrez-le avec son mot de passe, puis réessayez.</translation>
    </message>
    <message>
        <source>engine.error.internal</source>
        <translation>Erreur interne du moteur PDF.</translation>
    </message>
    <message>
        <source>engine.error.invalidArgument</source>
        <translation>Les options de l’opération ne sont pas valides.</translation>
    </message>
    <message>
        <source>engine.error.limit</source>
        <translation>Le PDF dépasse les limites de taille ou de complexité qui peuvent être traitées.</translation>
    </message>
    <message>
        <source>engine.error.parse</source>
        <translation>Impossible de lire le PDF : le fichier est endommagé ou n’est pas un PDF.</translation>
    </message>
    <message>
        <source>engine.error.wrongPassword</source>
        <translation>Le mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>engine.error.write</source>
        <translation>Impossible de produire le PDF final.</translation>
    </message>
    <message>
        <source>Escribe el texto…</source>
        <translation>Saisissez le texte…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>Saisissez la note…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>Note ajoutée.</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>Surlignage appliqué.</translation>
    </message>
    <message>
        <source>save.failed</source>
        <translation>Impossible d’enregistrer « %1 ».</translation>
    </message>
    <message numerus="yes">
        <source>search.matchCount</source>
        <translation>
            <numerusform>%1 occurrence</numerusform>
            <numerusform>%1 occurrences</numerusform>
        </translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cabecera/pie aplicados.</source>
        <translation>En-tête et pied de page appliqués.</translation>
    </message>
    <message>
        <source>Marca de agua aplicada.</source>
        <translation>Filigrane appliqué.</translation>
    </message>
    <message>
        <source>Marcadores añadidos.</source>
        <translation>Signets ajoutés.</translation>
    </message>
    <message>
        <source>No se pudo abrir el PDF.</source>
        <translation>Impossible d’ouvrir le PDF.</translation>
    </message>
    <message>
        <source>No se pudo recargar el documento tras aplicar el cambio.</source>
        <translation>Impossible de recharger le document après la modification.</translation>
    </message>
    <message>
        <source>Numeración de páginas aplicada.</source>
        <translation>Numérotation des pages appliquée.</translation>
    </message>
    <message>
        <source>Orden de páginas aplicado.</source>
        <translation>Ordre des pages appliqué.</translation>
    </message>
    <message>
        <source>PDF añadido/unido.</source>
        <translation>PDF ajouté et fusionné.</translation>
    </message>
    <message>
        <source>PDF creado a partir de las imágenes.</source>
        <translation>PDF créé à partir des images.</translation>
    </message>
    <message>
        <source>PDF desbloqueado.</source>
        <translation>PDF déverrouillé.</translation>
    </message>
    <message>
        <source>PDF protegido con contraseña.</source>
        <translation>PDF protégé par mot de passe.</translation>
    </message>
    <message>
        <source>Páginas eliminadas.</source>
        <translation>Pages supprimées.</translation>
    </message>
    <message>
        <source>Recorte aplicado.</source>
        <translation>Recadrage appliqué.</translation>
    </message>
    <message>
        <source>Rotación aplicada.</source>
        <translation>Rotation appliquée.</translation>
    </message>
    <message>
        <source>Sin título</source>
        <translation>Sans titre</translation>
    </message>
    <message numerus="yes">
        <source>attachments.added</source>
        <translation>
            <numerusform>%1 pièce jointe ajoutée.</numerusform>
            <numerusform>%1 pièces jointes ajoutées.</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.extracted</source>
        <translation>Pièce jointe enregistrée sous « %1 ».</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removed</source>
        <translation>
            <numerusform>%1 pièce jointe supprimée.</numerusform>
            <numerusform>%1 pièces jointes supprimées.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.compress.alreadyOptimal</source>
        <translation>Le PDF était déjà optimisé ; il n’a pas été modifié.</translation>
    </message>
    <message>
        <source>doc.compress.success</source>
        <translation>PDF compressé : de %1 à %2 octets.</translation>
    </message>
    <message>
        <source>doc.encrypted.removeButton</source>
        <translation>Retirer la protection</translation>
    </message>
    <message>
        <source>doc.encrypted.removeMessage</source>
        <translation>Cet outil ne peut pas traiter un PDF chiffré. Le mot de passe d’ouverture sera retiré (étape que vous pourrez annuler), puis l’outil sera appliqué.</translation>
    </message>
    <message>
        <source>doc.encrypted.removeTitle</source>
        <translation>Retirer la protection du PDF ?</translation>
    </message>
    <message>
        <source>doc.extract.success</source>
        <translation>Pages extraites dans « %1 ».</translation>
    </message>
    <message numerus="yes">
        <source>doc.extractText.success</source>
        <translation>
            <numerusform>Texte extrait : %1 caractère.</numerusform>
            <numerusform>Texte extrait : %1 caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.pdfToImages.pagesMissing</source>
        <translation>Le moteur n’a pas renvoyé toutes les pages demandées ; l’exportation est incomplète.</translation>
    </message>
    <message numerus="yes">
        <source>doc.pdfToImages.success</source>
        <translation>
            <numerusform>%1 page exportée en image dans « %2 ».</numerusform>
            <numerusform>%1 pages exportées en images dans « %2 ».</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.save.noData</source>
        <translation>Il n’y a rien à enregistrer.</translation>
    </message>
    <message>
        <source>doc.save.success</source>
        <translation>« %1 » enregistré.</translation>
    </message>
    <message>
        <source>doc.staleResult</source>
        <translation>Le document a changé pendant le traitement ; le résultat n’a pas été appliqué. Réessayez.</translation>
    </message>
    <message>
        <source>doc.stripMetadata.success</source>
        <translation>Métadonnées supprimées.</translation>
    </message>
    <message>
        <source>file.documentBase</source>
        <translation>document</translation>
    </message>
    <message numerus="yes">
        <source>flatten.partial</source>
        <translation>
            <numerusform>Aplati ; %1 champ n’a pas pu être aplati et a été laissé tel quel.</numerusform>
            <numerusform>Aplati ; %1 champs n’ont pas pu être aplatis et ont été laissés tels quels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success</source>
        <translation>
            <numerusform>Aplati : %1 champ de formulaire et %2 annotations.</numerusform>
            <numerusform>Aplati : %1 champs de formulaire et %2 annotations.</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.go</source>
        <translation>Aller</translation>
    </message>
    <message numerus="yes">
        <source>goto.message</source>
        <translation>
            <numerusform>Saisissez un numéro de page entre 1 et %1.</numerusform>
            <numerusform>Saisissez un numéro de page entre 1 et %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.title</source>
        <translation>Aller à la page</translation>
    </message>
    <message numerus="yes">
        <source>images.appended.success</source>
        <translation>
            <numerusform>%1 image ajoutée comme page.</numerusform>
            <numerusform>%1 images ajoutées comme pages.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success</source>
        <translation>
            <numerusform>%1 page placée sur %2 feuilles.</numerusform>
            <numerusform>%1 pages placées sur %2 feuilles.</numerusform>
        </translation>
    </message>
    <message>
        <source>output.chooseFolder</source>
        <translation>Choisissez le dossier de destination</translation>
    </message>
    <message numerus="yes">
        <source>overlay.success</source>
        <translation>
            <numerusform>Superposition appliquée à %1 page.</numerusform>
            <numerusform>Superposition appliquée à %1 pages.</numerusform>
        </translation>
    </message>
    <message>
        <source>password.message</source>
        <translation>Ce PDF est protégé. Saisissez son mot de passe pour l’ouvrir.</translation>
    </message>
    <message>
        <source>password.placeholder</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>password.title</source>
        <translation>PDF protégé par mot de passe</translation>
    </message>
    <message>
        <source>password.unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>password.wrong</source>
        <translation>Le mot de passe est incorrect. Réessayez.</translation>
    </message>
    <message>
        <source>removeAnnotations.success</source>
        <translation>Annotations supprimées.</translation>
    </message>
    <message>
        <source>sanitize.success</source>
        <translation>Contenu actif supprimé.</translation>
    </message>
    <message>
        <source>scalePages.alreadyUniform</source>
        <translation>Toutes les pages avaient déjà cette taille ; rien n’a été modifié.</translation>
    </message>
    <message>
        <source>scalePages.success</source>
        <translation>Pages mises à l’échelle.</translation>
    </message>
    <message>
        <source>sign.success</source>
        <translation>Signature placée sur la page %1.</translation>
    </message>
    <message>
        <source>speak.noText</source>
        <translation>Il n’y a aucun texte à lire.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>Lecture à voix haute.</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.saved</source>
        <translation>
            <numerusform>%1 partie enregistrée dans « %2 ».</numerusform>
            <numerusform>%1 parties enregistrées dans « %2 ».</numerusform>
        </translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>Soulignement appliqué.</translation>
    </message>
    <message>
        <source>suffix.extractedPages</source>
        <translation>-pages</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>Barré appliqué.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>Texte ajouté.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>Texte libre</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>unsaved.alert.dontSave</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>unsaved.alert.message</source>
        <translation>Vos modifications seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message>
        <source>unsaved.alert.newWindow</source>
        <translation>Ouvrir dans une nouvelle fenêtre</translation>
    </message>
    <message>
        <source>unsaved.alert.save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>unsaved.alert.saveAs</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>unsaved.alert.title</source>
        <translation>Enregistrer les modifications de « %1 » ?</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>output.folderPanel.title</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>save.fixedFolderUnavailable</source>
        <translation>Le dossier de destination fixe n’est pas disponible. Choisissez où enregistrer le fichier.</translation>
    </message>
</context>
</TS>
