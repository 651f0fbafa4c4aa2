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
        <translation>Rognage appliqué.</translation>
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
        <translation>PDF compressé : de %1 à %2.</translation>
    </message>
    <message numerus="yes">
        <source>doc.compress.success/%2</source>
        <translation>
            <numerusform>%2 octet</numerusform>
            <numerusform>%2 octets</numerusform>
        </translation>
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
            <numerusform>Aplati : %1 champ de formulaire et %2.</numerusform>
            <numerusform>Aplati : %1 champs de formulaire et %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success/%2</source>
        <translation>
            <numerusform>%2 annotation</numerusform>
            <numerusform>%2 annotations</numerusform>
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
            <numerusform>%1 page placée sur %2.</numerusform>
            <numerusform>%1 pages placées sur %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success/%2</source>
        <translation>
            <numerusform>%2 feuille</numerusform>
            <numerusform>%2 feuilles</numerusform>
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
    <message>
        <source>category.organize</source>
        <translation>Organiser</translation>
    </message>
    <message>
        <source>category.convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>category.edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>category.secure</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>tool.merge.title</source>
        <translation>Fusionner des PDF</translation>
    </message>
    <message>
        <source>tool.merge.subtitle</source>
        <translation>Combine plusieurs PDF en un seul document.</translation>
    </message>
    <message>
        <source>tool.split.title</source>
        <translation>Scinder</translation>
    </message>
    <message>
        <source>tool.split.subtitle</source>
        <translation>Sépare des pages ou des plages en nouveaux documents.</translation>
    </message>
    <message>
        <source>tool.rotate.title</source>
        <translation>Faire pivoter les pages</translation>
    </message>
    <message>
        <source>tool.rotate.subtitle</source>
        <translation>Tourne les pages choisies par pas de 90 degrés.</translation>
    </message>
    <message>
        <source>tool.reorder.title</source>
        <translation>Réorganiser les pages</translation>
    </message>
    <message>
        <source>tool.reorder.subtitle</source>
        <translation>Change l’ordre des pages.</translation>
    </message>
    <message>
        <source>tool.crop.title</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>tool.crop.subtitle</source>
        <translation>Rogne les marges des pages.</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.title</source>
        <translation>Images vers PDF</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.subtitle</source>
        <translation>Réunit des images dans un document PDF.</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.title</source>
        <translation>PDF vers images</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.subtitle</source>
        <translation>Exporte chaque page en image PNG ou JPEG.</translation>
    </message>
    <message>
        <source>tool.extract-text.title</source>
        <translation>Extraire le texte</translation>
    </message>
    <message>
        <source>tool.extract-text.subtitle</source>
        <translation>Enregistre le texte du document en texte brut.</translation>
    </message>
    <message>
        <source>tool.page-numbers.title</source>
        <translation>Numéros de page</translation>
    </message>
    <message>
        <source>tool.page-numbers.subtitle</source>
        <translation>Numérote les pages avec le style et la position de votre choix.</translation>
    </message>
    <message>
        <source>tool.header-footer.title</source>
        <translation>En-tête et pied de page</translation>
    </message>
    <message>
        <source>tool.header-footer.subtitle</source>
        <translation>Ajoute un texte en haut ou en bas de chaque page.</translation>
    </message>
    <message>
        <source>tool.watermark.title</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>tool.watermark.subtitle</source>
        <translation>Appose un texte sur les pages.</translation>
    </message>
    <message>
        <source>tool.bookmarks.title</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>tool.bookmarks.subtitle</source>
        <translation>Crée et modifie les signets du document.</translation>
    </message>
    <message>
        <source>tool.protect.title</source>
        <translation>Protéger par mot de passe</translation>
    </message>
    <message>
        <source>tool.protect.subtitle</source>
        <translation>Chiffre le document et limite ce qu’on peut en faire.</translation>
    </message>
    <message>
        <source>tool.unlock.title</source>
        <translation>Retirer le mot de passe</translation>
    </message>
    <message>
        <source>tool.unlock.subtitle</source>
        <translation>Retire le mot de passe du document ouvert.</translation>
    </message>
    <message>
        <source>tool.compress.title</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>tool.compress.subtitle</source>
        <translation>Réduit la taille du fichier.</translation>
    </message>
    <message>
        <source>tool.pdf-info.title</source>
        <translation>Informations du PDF</translation>
    </message>
    <message>
        <source>tool.pdf-info.subtitle</source>
        <translation>Affiche les métadonnées, les polices et la structure du document.</translation>
    </message>
    <message>
        <source>tool.sanitize.title</source>
        <translation>Nettoyer le document</translation>
    </message>
    <message>
        <source>tool.sanitize.subtitle</source>
        <translation>Supprime les scripts, les actions automatiques et les autres contenus actifs.</translation>
    </message>
    <message>
        <source>tool.remove-annotations.title</source>
        <translation>Supprimer les annotations</translation>
    </message>
    <message>
        <source>tool.remove-annotations.subtitle</source>
        <translation>Efface les commentaires, surlignages et autres annotations.</translation>
    </message>
    <message>
        <source>tool.scale-pages.title</source>
        <translation>Mettre à l’échelle</translation>
    </message>
    <message>
        <source>tool.scale-pages.subtitle</source>
        <translation>Adapte les pages à un autre format de papier.</translation>
    </message>
    <message>
        <source>tool.n-up.title</source>
        <translation>Plusieurs pages par feuille</translation>
    </message>
    <message>
        <source>tool.n-up.subtitle</source>
        <translation>Place 2, 4 pages ou plus sur chaque feuille.</translation>
    </message>
    <message>
        <source>tool.overlay.title</source>
        <translation>Superposer un PDF</translation>
    </message>
    <message>
        <source>tool.overlay.subtitle</source>
        <translation>Place les pages d’un autre PDF au-dessus ou en dessous de celles-ci.</translation>
    </message>
    <message>
        <source>tool.flatten.title</source>
        <translation>Aplatir</translation>
    </message>
    <message>
        <source>tool.flatten.subtitle</source>
        <translation>Transforme formulaires et annotations en contenu fixe de la page.</translation>
    </message>
    <message>
        <source>tool.split-by-size.title</source>
        <translation>Scinder par taille</translation>
    </message>
    <message>
        <source>tool.split-by-size.subtitle</source>
        <translation>Sépare le document en parties ne dépassant pas une taille.</translation>
    </message>
    <message>
        <source>tool.add-attachments.title</source>
        <translation>Joindre des fichiers</translation>
    </message>
    <message>
        <source>tool.add-attachments.subtitle</source>
        <translation>Intègre des fichiers dans le PDF.</translation>
    </message>
    <message>
        <source>tool.sign.title</source>
        <translation>Signature visuelle</translation>
    </message>
    <message>
        <source>tool.sign.subtitle</source>
        <translation>Place l’image d’une signature sur une page.</translation>
    </message>
    <message>
        <source>tool.image-convert.title</source>
        <translation>Convertir des images</translation>
    </message>
    <message>
        <source>tool.image-convert.subtitle</source>
        <translation>Change le format d’images PNG, JPEG, WebP ou SVG.</translation>
    </message>
    <message>
        <source>doc.onlyProtectionRemoved</source>
        <translation>La protection a été supprimée ; l’outil n’a rien trouvé d’autre à modifier.</translation>
    </message>
    <message>
        <source>print.noPages</source>
        <translation>Aucune page n’a été choisie pour l’impression.</translation>
    </message>
    <message>
        <source>print.progress</source>
        <translation>Préparation des pages pour l’impression…</translation>
    </message>
    <message>
        <source>print.failed</source>
        <translation>Impossible d’imprimer le document : %1</translation>
    </message>
    <message>
        <source>doc.add.needsPassword</source>
        <translation>« %1 » nécessite un mot de passe. Ouvrez-le et déverrouillez-le d’abord.</translation>
    </message>
    <message>
        <source>doc.open.notPdf</source>
        <translation>Impossible d’ouvrir « %1 » : ce n’est pas un PDF, ou il est endommagé.</translation>
    </message>
    <message>
        <source>doc.open.unreadable</source>
        <translation>Impossible d’ouvrir « %1 » : %2</translation>
    </message>
</context>
</TS>
