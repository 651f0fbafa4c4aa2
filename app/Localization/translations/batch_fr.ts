<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.suffix.compressed</source>
        <translation>-compressé</translation>
    </message>
    <message>
        <source>suffix.rotated</source>
        <translation>-pivoté</translation>
    </message>
    <message>
        <source>suffix.noMetadata</source>
        <translation>-sans-métadonnées</translation>
    </message>
    <message>
        <source>suffix.watermark</source>
        <translation>-filigrane</translation>
    </message>
    <message>
        <source>suffix.numbered</source>
        <translation>-numéroté</translation>
    </message>
    <message>
        <source>suffix.protected</source>
        <translation>-protégé</translation>
    </message>
    <message>
        <source>suffix.sanitized</source>
        <translation>-nettoyé</translation>
    </message>
    <message>
        <source>suffix.noAnnotations</source>
        <translation>-sans-annotations</translation>
    </message>
    <message>
        <source>suffix.flattened</source>
        <translation>-aplati</translation>
    </message>
    <message>
        <source>suffix.nUp</source>
        <translation>-n-par-feuille</translation>
    </message>
    <message>
        <source>suffix.resized</source>
        <translation>-redimensionné</translation>
    </message>
    <message>
        <source>suffix.processed</source>
        <translation>-traité</translation>
    </message>
    <message>
        <source>preset.untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>batch.missingPassword</source>
        <translation>Le mot de passe pour protéger le PDF est manquant.</translation>
    </message>
    <message>
        <source>batch.stepAfterProtect</source>
        <translation>Aucune étape ne peut suivre la protection : le PDF est déjà chiffré. Placez la protection en dernier.</translation>
    </message>
    <message>
        <source>batch.notRegularFile</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>batch.chooseFolder</source>
        <translation>Choisissez le dossier des résultats.</translation>
    </message>
</context>
</TS>
