<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>watch.body</source>
        <translation>Choisissez un dossier et un préréglage : chaque nouveau PDF qui arrive dans le dossier pendant que Tessary est ouvert passe par le préréglage, et le résultat est enregistré dans un sous-dossier. Les originaux ne sont pas modifiés.</translation>
    </message>
    <message>
        <source>watch.needsPreset</source>
        <translation>Enregistrez d’abord un préréglage dans l’onglet « Traiter » ; vous pourrez ensuite l’utiliser pour surveiller des dossiers.</translation>
    </message>
    <message>
        <source>watch.empty</source>
        <translation>Aucun dossier n’est encore surveillé.</translation>
    </message>
    <message>
        <source>watch.add</source>
        <translation>Surveiller un dossier</translation>
    </message>
    <message>
        <source>watch.needsPasswordNote</source>
        <translation>Les préréglages qui protègent demandent un mot de passe à chaque exécution ; ils ne peuvent donc pas surveiller de dossiers.</translation>
    </message>
    <message>
        <source>watch.lossyNote</source>
        <translation>Aplatir, plusieurs pages par feuille et mettre à l’échelle modifient les pages pour de bon : le résultat ne peut pas être annulé.</translation>
    </message>
    <message>
        <source>watch.toggle</source>
        <translation>Surveiller %1</translation>
    </message>
    <message>
        <source>watch.presetMissingShort</source>
        <translation>Préréglage supprimé</translation>
    </message>
    <message>
        <source>watch.rowSubtitle</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>watch.choosePrompt</source>
        <translation>Choisissez le dossier à surveiller</translation>
    </message>
    <message>
        <source>preset.needsPasswordLabel</source>
        <translation>%1 (demande un mot de passe)</translation>
    </message>
    <message>
        <source>preset.lossyLabel</source>
        <translation>%1 (modifie les pages)</translation>
    </message>
    <message>
        <source>watch.outputFolderDefault</source>
        <translation>Traités</translation>
    </message>
    <message>
        <source>watch.presetMissing</source>
        <translation>Un dossier n’est plus surveillé : son préréglage n’existe plus.</translation>
    </message>
    <message>
        <source>watch.needsPassword</source>
        <translation>« %1 » demande un mot de passe ; il ne peut donc pas surveiller de dossiers.</translation>
    </message>
    <message>
        <source>watch.permissionLost</source>
        <translation>Impossible d’ouvrir %1 : il est absent, dans la corbeille ou vous n’y avez pas accès. Il sera de nouveau surveillé quand vous le réactiverez.</translation>
    </message>
    <message>
        <source>watch.bookmarkFailed</source>
        <translation>Le dossier n’a pas pu être ajouté : il est illisible.</translation>
    </message>
    <message>
        <source>quit.watching.title</source>
        <translation>Arrêter de surveiller les dossiers ?</translation>
    </message>
    <message>
        <source>quit.watching.quit</source>
        <translation>Quitter</translation>
    </message>
    <message numerus="yes">
        <source>watch.processed</source>
        <translation>
            <numerusform>%1 fichier traité dans %2</numerusform>
            <numerusform>%1 fichiers traités dans %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quit.watching.message</source>
        <translation>
            <numerusform>%1 dossier est surveillé. Après avoir quitté, les nouveaux PDF ne sont pas traités avant la prochaine ouverture de Tessary.</numerusform>
            <numerusform>%1 dossiers sont surveillés. Après avoir quitté, les nouveaux PDF ne sont pas traités avant la prochaine ouverture de Tessary.</numerusform>
        </translation>
    </message>
</context>
</TS>
