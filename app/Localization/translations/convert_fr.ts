<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imagesToPdf.mode.picker</source>
        <translation>Utilisation des images</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.append</source>
        <translation>Ajouter à celui-ci</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.newDocument</source>
        <translation>Nouveau document</translation>
    </message>
    <message>
        <source>imagesToPdf.action.append</source>
        <translation>Ajouter des images…</translation>
    </message>
    <message>
        <source>imagesToPdf.action.new</source>
        <translation>Créer un PDF…</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.append</source>
        <translation>Choisissez des images JPEG ou PNG : elles sont ajoutées comme pages à la fin de ce document.</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.new</source>
        <translation>Choisissez des images JPEG ou PNG : un nouveau document est créé, avec une page par image.</translation>
    </message>
    <message>
        <source>pdfToImages.resolutionStepper</source>
        <translation>Résolution : %1 ppp</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Se te pedirá elegir una carpeta de destino.</source>
        <translation>Vous devrez choisir un dossier de destination.</translation>
    </message>
    <message>
        <source>Exportar imágenes…</source>
        <translation>Exporter les images…</translation>
    </message>
    <message>
        <source>Renderizando…</source>
        <translation>Rendu en cours…</translation>
    </message>
    <message>
        <source>Extraer texto</source>
        <translation>Extraire le texte</translation>
    </message>
    <message>
        <source>Extrayendo…</source>
        <translation>Extraction en cours…</translation>
    </message>
    <message>
        <source>Guardar como .txt…</source>
        <translation>Enregistrer en .txt…</translation>
    </message>
    <message>
        <source>extractText.resultLabel</source>
        <translation>Texte extrait</translation>
    </message>
    <message>
        <source>splitBySize.maxSize</source>
        <translation>Taille maximale par partie : %1 Mo</translation>
    </message>
    <message>
        <source>splitBySize.maxSizeHint</source>
        <translation>Chaque partie regroupe des pages consécutives et reste sous cette taille. Une page qui la dépasse à elle seule forme sa propre partie.</translation>
    </message>
    <message>
        <source>splitBySize.keepsOriginal</source>
        <translation>Le document ouvert ne change pas : les parties sont enregistrées comme nouveaux fichiers.</translation>
    </message>
    <message>
        <source>splitBySize.calculate</source>
        <translation>Calculer les parties</translation>
    </message>
    <message>
        <source>splitBySize.calculating</source>
        <translation>Calcul en cours…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.save</source>
        <translation>
            <numerusform>Enregistrer %1 partie…</numerusform>
            <numerusform>Enregistrer %1 parties…</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.saving</source>
        <translation>Enregistrement…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary</source>
        <translation>
            <numerusform>%1 partie · %2</numerusform>
            <numerusform>%1 parties · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary/%2</source>
        <translation>
            <numerusform>%2 page au total</numerusform>
            <numerusform>%2 pages au total</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.limitLine</source>
        <translation>Limite par partie : %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedWarning</source>
        <translation>Pages dépassant à elles seules la limite : %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedHint</source>
        <translation>Ces pages forment leurs propres parties, plus grandes que la limite. Compresser d’abord le document peut les réduire.</translation>
    </message>
    <message>
        <source>splitBySize.partSingle</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>splitBySize.partRange</source>
        <translation>Pages %1–%2</translation>
    </message>
    <message>
        <source>splitBySize.partsList</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>pdfToImages.savedInFolder</source>
        <translation>Les images seront enregistrées dans le dossier « %1 ».</translation>
    </message>
</context>
</TS>
