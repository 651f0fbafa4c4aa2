<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>position.topLeft</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>position.topCenter</source>
        <translation>En haut au centre</translation>
    </message>
    <message>
        <source>position.topRight</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>position.bottomLeft</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>position.bottomCenter</source>
        <translation>En bas au centre</translation>
    </message>
    <message>
        <source>position.bottomRight</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>position.center</source>
        <translation>Centre de la page</translation>
    </message>
    <message>
        <source>align.left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>align.center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>align.right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>common.fontSizeStepper</source>
        <translation>Taille de police : %1 pt</translation>
    </message>
    <message>
        <source>watermark.defaultText</source>
        <translation>CONFIDENTIEL</translation>
    </message>
    <message>
        <source>watermark.angleStepper</source>
        <translation>Angle : %1°</translation>
    </message>
    <message>
        <source>Plantilla</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Posición</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Numerar páginas</source>
        <translation>Numéroter les pages</translation>
    </message>
    <message>
        <source>Numerando…</source>
        <translation>Numérotation en cours…</translation>
    </message>
    <message>
        <source>Cabecera</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>(vacío = sin cabecera)</source>
        <translation>(vide = sans en-tête)</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <source>(vacío = sin pie)</source>
        <translation>(vide = sans pied de page)</translation>
    </message>
    <message>
        <source>Alineación</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Rotación personalizada</source>
        <translation>Angle personnalisé</translation>
    </message>
    <message>
        <source>Aplicar marca de agua</source>
        <translation>Ajouter le filigrane</translation>
    </message>
    <message>
        <source>Contraseña de usuario (obligatoria)</source>
        <translation>Mot de passe d’ouverture (obligatoire)</translation>
    </message>
    <message>
        <source>protect.repeatUserPassword</source>
        <translation>Répétez le mot de passe d’ouverture</translation>
    </message>
    <message>
        <source>protect.passwordsDiffer</source>
        <translation>Les deux mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>Contraseña de propietario (opcional)</source>
        <translation>Mot de passe du propriétaire (facultatif)</translation>
    </message>
    <message>
        <source>igual que la de usuario</source>
        <translation>identique au mot de passe d’ouverture</translation>
    </message>
    <message>
        <source>Proteger PDF</source>
        <translation>Protéger le PDF</translation>
    </message>
    <message>
        <source>Cifrando…</source>
        <translation>Chiffrement en cours…</translation>
    </message>
    <message>
        <source>unlock.currentPassword</source>
        <translation>Mot de passe actuel du document</translation>
    </message>
    <message>
        <source>Desbloquear PDF</source>
        <translation>Déverrouiller le PDF</translation>
    </message>
    <message>
        <source>Descifrando…</source>
        <translation>Déchiffrement en cours…</translation>
    </message>
    <message>
        <source>unlock.notProtected</source>
        <translation>Ce PDF n’est pas protégé par un mot de passe.</translation>
    </message>
</context>
</TS>
