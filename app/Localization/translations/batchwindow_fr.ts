<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>batch.tabRun</source>
        <translation>Traiter</translation>
    </message>
    <message>
        <source>batch.tabWatched</source>
        <translation>Dossiers surveillés</translation>
    </message>
    <message>
        <source>preset.nameTitle</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>preset.namePlaceholder</source>
        <translation>Nom du préréglage</translation>
    </message>
    <message>
        <source>preset.nameBody</source>
        <translation>Les étapes actuelles sont enregistrées sous ce nom, pour les réutiliser ou dans un dossier surveillé.</translation>
    </message>
    <message>
        <source>batch.passwordTitle</source>
        <translation>Mot de passe de protection</translation>
    </message>
    <message>
        <source>batch.passwordPlaceholder</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>batch.passwordBody</source>
        <translation>Chaque PDF produit sera chiffré avec ce mot de passe. Il n’est enregistré nulle part.</translation>
    </message>
    <message>
        <source>batch.run</source>
        <translation>Traiter</translation>
    </message>
    <message numerus="yes">
        <source>batch.runCount</source>
        <translation>
            <numerusform>Traiter %1 fichier</numerusform>
            <numerusform>Traiter %1 fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>preset.menu</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>preset.delete</source>
        <translation>Supprimer « %1 »</translation>
    </message>
    <message>
        <source>preset.delete.confirmTitle</source>
        <translation>Supprimer le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>preset.delete.confirmMessage</source>
        <translation>Les dossiers surveillés qui l’utilisent cesseront de traiter des fichiers. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>preset.saveCurrent</source>
        <translation>Enregistrer comme préréglage…</translation>
    </message>
    <message>
        <source>batch.stepsTitle</source>
        <translation>1. Étapes</translation>
    </message>
    <message>
        <source>batch.addStep</source>
        <translation>+ Ajouter une étape</translation>
    </message>
    <message>
        <source>batch.chainNote</source>
        <translation>Les étapes sont appliquées à chaque fichier dans l’ordre, de haut en bas.</translation>
    </message>
    <message>
        <source>batch.lossyNote</source>
        <translation>L’aplatissement, plusieurs pages par feuille et la mise à l’échelle modifient les résultats de façon irréversible.</translation>
    </message>
    <message>
        <source>batch.protectLastNote</source>
        <translation>Protéger doit être la dernière étape : les étapes suivantes ne peuvent pas ouvrir un PDF chiffré et échoueront.</translation>
    </message>
    <message>
        <source>batch.stepNumber</source>
        <translation>Étape %1</translation>
    </message>
    <message>
        <source>batch.moveStepUp</source>
        <translation>Monter l’étape</translation>
    </message>
    <message>
        <source>batch.moveStepDown</source>
        <translation>Descendre l’étape</translation>
    </message>
    <message>
        <source>batch.removeStep</source>
        <translation>Retirer l’étape</translation>
    </message>
    <message>
        <source>batch.protectNote</source>
        <translation>Le mot de passe est demandé au lancement et n’est jamais enregistré.</translation>
    </message>
    <message>
        <source>batch.removeComments</source>
        <translation>Commentaires et notes</translation>
    </message>
    <message>
        <source>batch.removeMarks</source>
        <translation>Surlignages et marques</translation>
    </message>
    <message>
        <source>batch.removeStamps</source>
        <translation>Tampons</translation>
    </message>
    <message>
        <source>batch.removeLinks</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>batch.flattenForms</source>
        <translation>Champs de formulaire</translation>
    </message>
    <message>
        <source>batch.flattenAnnotations</source>
        <translation>Annotations</translation>
    </message>
    <message>
        <source>batch.flattenNothing</source>
        <translation>Cochez au moins une option, sinon chaque fichier échouera à cette étape.</translation>
    </message>
    <message>
        <source>batch.step2</source>
        <translation>2. Fichiers</translation>
    </message>
    <message>
        <source>batch.clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>batch.dropHint</source>
        <translation>Glissez les PDF ici ou choisissez-les</translation>
    </message>
    <message>
        <source>batch.pickFiles</source>
        <translation>Choisir des fichiers…</translation>
    </message>
    <message numerus="yes">
        <source>batch.fileCount</source>
        <translation>
            <numerusform>%1 fichier</numerusform>
            <numerusform>%1 fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.step3</source>
        <translation>3. Destination</translation>
    </message>
    <message>
        <source>batch.chooseFolderButton</source>
        <translation>Choisir le dossier de destination…</translation>
    </message>
    <message>
        <source>batch.safetyNote</source>
        <translation>Les originaux ne sont pas modifiés : chaque résultat est un nouveau fichier qui n’en remplace jamais un autre.</translation>
    </message>
    <message numerus="yes">
        <source>batch.progressCount</source>
        <translation>
            <numerusform>%1 sur %2</numerusform>
            <numerusform>%1 sur %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done</source>
        <translation>
            <numerusform>%1 fichier traité · %2</numerusform>
            <numerusform>%1 fichiers traités · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done/%2</source>
        <translation>
            <numerusform>%2 en échec</numerusform>
            <numerusform>%2 en échec</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.revealInFinder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Retirer</translation>
    </message>
    <message numerus="yes">
        <source>batch.notReached</source>
        <translation>
            <numerusform>annulé : %1 fichier non traité</numerusform>
            <numerusform>annulé : %1 fichiers non traités</numerusform>
        </translation>
    </message>
</context>
</TS>
