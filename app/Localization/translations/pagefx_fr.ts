<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>scalePages.currentSizes</source>
        <translation>Taille actuelle des pages</translation>
    </message>
    <message numerus="yes">
        <source>scalePages.mixedSizes</source>
        <translation>
            <numerusform>%1 page de tailles différentes</numerusform>
            <numerusform>%1 pages de tailles différentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>scalePages.uniformSize</source>
        <translation>
            <numerusform>%1, %2 page</numerusform>
            <numerusform>%1, les %2 pages</numerusform>
        </translation>
    </message>
    <message>
        <source>scalePages.landscape</source>
        <translation>paysage</translation>
    </message>
    <message>
        <source>scalePages.target</source>
        <translation>Taille cible</translation>
    </message>
    <message>
        <source>scalePages.matchFirst</source>
        <translation>Comme la première page</translation>
    </message>
    <message>
        <source>scalePages.stretch</source>
        <translation>Étirer pour remplir</translation>
    </message>
    <message>
        <source>scalePages.stretchHint</source>
        <translation>Sans étirement, chaque page est mise à l’échelle de façon uniforme et centrée, en gardant ses proportions.</translation>
    </message>
    <message>
        <source>scalePages.cta</source>
        <translation>Mettre à l’échelle</translation>
    </message>
    <message>
        <source>scalePages.processing</source>
        <translation>Mise à l’échelle en cours…</translation>
    </message>
    <message>
        <source>pageSize.a4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>pageSize.a3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>pageSize.a5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>pageSize.letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>pageSize.legal</source>
        <translation>Légal US</translation>
    </message>
    <message>
        <source>pageSize.tabloid</source>
        <translation>Tabloïd</translation>
    </message>
    <message>
        <source>flatten.inspect</source>
        <translation>Analyser le document</translation>
    </message>
    <message>
        <source>flatten.inspecting</source>
        <translation>Analyse en cours…</translation>
    </message>
    <message>
        <source>flatten.nothing</source>
        <translation>Ce document ne contient aucun champ de formulaire ni aucune annotation à aplatir.</translation>
    </message>
    <message>
        <source>flatten.foundLegend</source>
        <translation>Trouvé dans ce document</translation>
    </message>
    <message numerus="yes">
        <source>flatten.forms</source>
        <translation>
            <numerusform>%1 champ de formulaire</numerusform>
            <numerusform>%1 champs de formulaire</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.annotations</source>
        <translation>
            <numerusform>%1 annotation</numerusform>
            <numerusform>%1 annotations</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.linksKeptHint</source>
        <translation>Les liens sont conservés et fonctionnent toujours après l’aplatissement.</translation>
    </message>
    <message>
        <source>flatten.irreversible</source>
        <translation>Une fois le document enregistré, les champs et annotations aplatis ne sont plus modifiables.</translation>
    </message>
    <message>
        <source>flatten.cta</source>
        <translation>Aplatir</translation>
    </message>
    <message>
        <source>flatten.flattening</source>
        <translation>Aplatissement en cours…</translation>
    </message>
    <message>
        <source>flatten.xfaWarning</source>
        <translation>Ce document contient un formulaire XFA, que l’aplatissement laisse intact.</translation>
    </message>
    <message numerus="yes">
        <source>flatten.skippedWarning</source>
        <translation>
            <numerusform>%1 champ n’avait pas d’apparence et n’a pas été aplati.</numerusform>
            <numerusform>%1 champs n’avaient pas d’apparence et n’ont pas été aplatis.</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.skippedList</source>
        <translation>Non aplatis : %1</translation>
    </message>
    <message numerus="yes">
        <source>flatten.noAppearance</source>
        <translation>
            <numerusform>%1 annotation sans apparence a été supprimée.</numerusform>
            <numerusform>%1 annotations sans apparence ont été supprimées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.linksKept</source>
        <translation>
            <numerusform>%1 lien a été conservé.</numerusform>
            <numerusform>%1 liens ont été conservés.</numerusform>
        </translation>
    </message>
    <message>
        <source>overlay.pickOverlay</source>
        <translation>Choisir le PDF à superposer…</translation>
    </message>
    <message>
        <source>overlay.changeOverlay</source>
        <translation>Choisir un autre PDF…</translation>
    </message>
    <message>
        <source>overlay.pickHint</source>
        <translation>Ouvre un PDF dont les pages sont dessinées sur ce document.</translation>
    </message>
    <message>
        <source>overlay.overlayFile</source>
        <translation>Superposition : %1</translation>
    </message>
    <message>
        <source>overlay.mode</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>overlay.modeRepeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>overlay.modeSequential</source>
        <translation>Dans l’ordre</translation>
    </message>
    <message>
        <source>overlay.modeRepeatHint</source>
        <translation>La première page de la superposition est dessinée sur chaque page.</translation>
    </message>
    <message>
        <source>overlay.modeSequentialHint</source>
        <translation>La page 1 de la superposition va sur la page 1, la 2 sur la 2, et ainsi de suite jusqu’à la fin du document le plus court.</translation>
    </message>
    <message>
        <source>overlay.position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>overlay.positionCenter</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>overlay.positionTopLeft</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>overlay.positionTopRight</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>overlay.positionBottomLeft</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>overlay.positionBottomRight</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>overlay.scaleToFit</source>
        <translation>Ajuster à la page</translation>
    </message>
    <message>
        <source>overlay.behind</source>
        <translation>Placer derrière le contenu</translation>
    </message>
    <message>
        <source>overlay.behindWarning</source>
        <translation>Derrière le contenu, la superposition est masquée partout où la page a un fond opaque, comme les pages numérisées.</translation>
    </message>
    <message>
        <source>overlay.cta</source>
        <translation>Superposer le PDF</translation>
    </message>
    <message>
        <source>overlay.processing</source>
        <translation>Superposition en cours…</translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch</source>
        <translation>
            <numerusform>Seule %1 des %2 a reçu la superposition ; %3.</numerusform>
            <numerusform>Seules %1 des %2 ont reçu la superposition ; %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%2</source>
        <translation>
            <numerusform>%2 page</numerusform>
            <numerusform>%2 pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%3</source>
        <translation>
            <numerusform>le PDF superposé compte %3 page</numerusform>
            <numerusform>le PDF superposé compte %3 pages</numerusform>
        </translation>
    </message>
</context>
</TS>
