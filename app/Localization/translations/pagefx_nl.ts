<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>scalePages.currentSizes</source>
        <translation>Huidig paginaformaat</translation>
    </message>
    <message numerus="yes">
        <source>scalePages.mixedSizes</source>
        <translation>
            <numerusform>%1 pagina met verschillende formaten</numerusform>
            <numerusform>%1 pagina’s met verschillende formaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>scalePages.uniformSize</source>
        <translation>
            <numerusform>%1, %2 pagina</numerusform>
            <numerusform>%1, alle %2 pagina’s</numerusform>
        </translation>
    </message>
    <message>
        <source>scalePages.landscape</source>
        <translation>liggend</translation>
    </message>
    <message>
        <source>scalePages.target</source>
        <translation>Doelformaat</translation>
    </message>
    <message>
        <source>scalePages.matchFirst</source>
        <translation>Zoals de eerste pagina</translation>
    </message>
    <message>
        <source>scalePages.stretch</source>
        <translation>Uitrekken</translation>
    </message>
    <message>
        <source>scalePages.stretchHint</source>
        <translation>Zonder uitrekken wordt elke pagina gelijkmatig geschaald en gecentreerd; de verhoudingen blijven behouden.</translation>
    </message>
    <message>
        <source>scalePages.cta</source>
        <translation>Pagina’s schalen</translation>
    </message>
    <message>
        <source>scalePages.processing</source>
        <translation>Bezig met schalen…</translation>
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
        <translation>US Letter</translation>
    </message>
    <message>
        <source>pageSize.legal</source>
        <translation>US Legal</translation>
    </message>
    <message>
        <source>pageSize.tabloid</source>
        <translation>Tabloid</translation>
    </message>
    <message>
        <source>flatten.inspect</source>
        <translation>Document analyseren</translation>
    </message>
    <message>
        <source>flatten.inspecting</source>
        <translation>Bezig met analyseren…</translation>
    </message>
    <message>
        <source>flatten.nothing</source>
        <translation>Dit document heeft geen formuliervelden of annotaties om plat te maken.</translation>
    </message>
    <message>
        <source>flatten.foundLegend</source>
        <translation>Gevonden in dit document</translation>
    </message>
    <message numerus="yes">
        <source>flatten.forms</source>
        <translation>
            <numerusform>%1 formulierveld</numerusform>
            <numerusform>%1 formuliervelden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.annotations</source>
        <translation>
            <numerusform>%1 annotatie</numerusform>
            <numerusform>%1 annotaties</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.linksKeptHint</source>
        <translation>Koppelingen blijven behouden en werken nog na het plat maken.</translation>
    </message>
    <message>
        <source>flatten.irreversible</source>
        <translation>Na het opslaan zijn platgemaakte velden en annotaties niet meer te bewerken.</translation>
    </message>
    <message>
        <source>flatten.cta</source>
        <translation>Plat maken</translation>
    </message>
    <message>
        <source>flatten.flattening</source>
        <translation>Bezig met plat maken…</translation>
    </message>
    <message>
        <source>flatten.xfaWarning</source>
        <translation>Dit document bevat een XFA-formulier; plat maken laat dat ongemoeid.</translation>
    </message>
    <message numerus="yes">
        <source>flatten.skippedWarning</source>
        <translation>
            <numerusform>%1 veld had geen weergave en is niet platgemaakt.</numerusform>
            <numerusform>%1 velden hadden geen weergave en zijn niet platgemaakt.</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.skippedList</source>
        <translation>Niet platgemaakt: %1</translation>
    </message>
    <message numerus="yes">
        <source>flatten.noAppearance</source>
        <translation>
            <numerusform>%1 annotatie zonder weergave is verwijderd.</numerusform>
            <numerusform>%1 annotaties zonder weergave zijn verwijderd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.linksKept</source>
        <translation>
            <numerusform>%1 koppeling is behouden.</numerusform>
            <numerusform>%1 koppelingen zijn behouden.</numerusform>
        </translation>
    </message>
    <message>
        <source>overlay.pickOverlay</source>
        <translation>Overlay-PDF kiezen…</translation>
    </message>
    <message>
        <source>overlay.changeOverlay</source>
        <translation>Andere PDF kiezen…</translation>
    </message>
    <message>
        <source>overlay.pickHint</source>
        <translation>Opent een PDF waarvan de pagina’s op dit document worden getekend.</translation>
    </message>
    <message>
        <source>overlay.overlayFile</source>
        <translation>Overlay: %1</translation>
    </message>
    <message>
        <source>overlay.mode</source>
        <translation>Pagina’s</translation>
    </message>
    <message>
        <source>overlay.modeRepeat</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>overlay.modeSequential</source>
        <translation>Op volgorde</translation>
    </message>
    <message>
        <source>overlay.modeRepeatHint</source>
        <translation>De eerste pagina van de overlay komt op elke pagina.</translation>
    </message>
    <message>
        <source>overlay.modeSequentialHint</source>
        <translation>Overlaypagina 1 komt op pagina 1, pagina 2 op pagina 2, enzovoort tot het einde van het kortste document.</translation>
    </message>
    <message>
        <source>overlay.position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>overlay.positionCenter</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>overlay.positionTopLeft</source>
        <translation>Linksboven</translation>
    </message>
    <message>
        <source>overlay.positionTopRight</source>
        <translation>Rechtsboven</translation>
    </message>
    <message>
        <source>overlay.positionBottomLeft</source>
        <translation>Linksonder</translation>
    </message>
    <message>
        <source>overlay.positionBottomRight</source>
        <translation>Rechtsonder</translation>
    </message>
    <message>
        <source>overlay.scaleToFit</source>
        <translation>Passend op de pagina</translation>
    </message>
    <message>
        <source>overlay.behind</source>
        <translation>Achter de inhoud plaatsen</translation>
    </message>
    <message>
        <source>overlay.behindWarning</source>
        <translation>Achter de inhoud is de overlay verborgen waar de pagina een dekkende achtergrond heeft, zoals bij gescande pagina’s.</translation>
    </message>
    <message>
        <source>overlay.cta</source>
        <translation>PDF als overlay toevoegen</translation>
    </message>
    <message>
        <source>overlay.processing</source>
        <translation>Bezig met overlay toevoegen…</translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch</source>
        <translation>
            <numerusform>Slechts %1 van de %2 kreeg de overlay; %3.</numerusform>
            <numerusform>Slechts %1 van de %2 kregen de overlay; %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%2</source>
        <translation>
            <numerusform>%2 pagina</numerusform>
            <numerusform>%2 pagina’s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%3</source>
        <translation>
            <numerusform>de overlay-PDF heeft %3 pagina</numerusform>
            <numerusform>de overlay-PDF heeft %3 pagina’s</numerusform>
        </translation>
    </message>
</context>
</TS>
