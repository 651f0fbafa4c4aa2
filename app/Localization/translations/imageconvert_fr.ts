<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imageConvert.pickTitle</source>
        <translation>Choisissez une image</translation>
    </message>
    <message>
        <source>imageConvert.dropSubtitle</source>
        <translation>PNG, JPEG, WebP ou SVG</translation>
    </message>
    <message>
        <source>Seleccionar archivo</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>imageConvert.formatPng</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>imageConvert.formatJpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>imageConvert.formatWebp</source>
        <translation>WebP</translation>
    </message>
    <message>
        <source>imageConvert.formatSvg</source>
        <translation>SVG</translation>
    </message>
    <message>
        <source>imageConvert.formatUnknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>imageConvert.unsupported</source>
        <translation>Ce fichier n’est pas une image PNG, JPEG, WebP ou SVG convertible.</translation>
    </message>
    <message>
        <source>imageConvert.detected</source>
        <translation>Détecté : %1 · %2</translation>
    </message>
    <message>
        <source>imageConvert.sameFormatNote</source>
        <translation>L’image est déjà dans ce format : elle sera encodée à nouveau.</translation>
    </message>
    <message>
        <source>imageConvert.target</source>
        <translation>Convertir en</translation>
    </message>
    <message>
        <source>imageConvert.qualityLabel</source>
        <translation>Qualité : %1</translation>
    </message>
    <message>
        <source>imageConvert.losslessNote</source>
        <translation>Sans perte : tous les pixels sont conservés.</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleLabel</source>
        <translation>Échelle : %1×</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleHint</source>
        <translation>Le dessin est rastérisé à sa taille multipliée par l’échelle.</translation>
    </message>
    <message>
        <source>imageConvert.jpegAlphaWarning</source>
        <translation>Le JPEG ne gère pas la transparence : les zones transparentes deviendront blanches.</translation>
    </message>
    <message>
        <source>imageConvert.cta</source>
        <translation>Convertir l’image</translation>
    </message>
    <message>
        <source>imageConvert.converting</source>
        <translation>Conversion en cours…</translation>
    </message>
    <message>
        <source>imageConvert.success</source>
        <translation>%1 enregistré (%2).</translation>
    </message>
    <message>
        <source>imageConvert.notAboutThisPdf</source>
        <translation>La conversion d’images n’utilise pas ce PDF : elle s’ouvre dans sa propre fenêtre.</translation>
    </message>
    <message>
        <source>imageConvert.openWindow</source>
        <translation>Ouvrir la fenêtre</translation>
    </message>
    <message>
        <source>imageConvert.wouldReplaceSource</source>
        <translation>Non enregistré : le résultat remplacerait l’image d’origine. Choisissez un autre nom.</translation>
    </message>
</context>
</TS>
