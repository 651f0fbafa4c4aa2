<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>scalePages.currentSizes</source>
        <translation>Aktuelle Seitengröße</translation>
    </message>
    <message numerus="yes">
        <source>scalePages.mixedSizes</source>
        <translation>
            <numerusform>%1 Seite mit unterschiedlichen Größen</numerusform>
            <numerusform>%1 Seiten mit unterschiedlichen Größen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>scalePages.uniformSize</source>
        <translation>
            <numerusform>%1, %2 Seite</numerusform>
            <numerusform>%1, alle %2 Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>scalePages.landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>scalePages.target</source>
        <translation>Zielgröße</translation>
    </message>
    <message>
        <source>scalePages.matchFirst</source>
        <translation>Wie die erste Seite</translation>
    </message>
    <message>
        <source>scalePages.stretch</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>scalePages.stretchHint</source>
        <translation>Ohne Strecken wird jede Seite gleichmäßig skaliert und zentriert; ihre Proportionen bleiben erhalten.</translation>
    </message>
    <message>
        <source>scalePages.cta</source>
        <translation>Seiten skalieren</translation>
    </message>
    <message>
        <source>scalePages.processing</source>
        <translation>Wird skaliert …</translation>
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
        <translation>Dokument prüfen</translation>
    </message>
    <message>
        <source>flatten.inspecting</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>flatten.nothing</source>
        <translation>Dieses Dokument enthält keine Formularfelder oder Anmerkungen zum Reduzieren.</translation>
    </message>
    <message>
        <source>flatten.foundLegend</source>
        <translation>In diesem Dokument gefunden</translation>
    </message>
    <message numerus="yes">
        <source>flatten.forms</source>
        <translation>
            <numerusform>%1 Formularfeld</numerusform>
            <numerusform>%1 Formularfelder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.annotations</source>
        <translation>
            <numerusform>%1 Anmerkung</numerusform>
            <numerusform>%1 Anmerkungen</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.linksKeptHint</source>
        <translation>Links bleiben erhalten und funktionieren nach dem Reduzieren weiter.</translation>
    </message>
    <message>
        <source>flatten.irreversible</source>
        <translation>Nach dem Speichern lassen sich reduzierte Felder und Anmerkungen nicht mehr bearbeiten.</translation>
    </message>
    <message>
        <source>flatten.cta</source>
        <translation>Reduzieren</translation>
    </message>
    <message>
        <source>flatten.flattening</source>
        <translation>Wird reduziert …</translation>
    </message>
    <message>
        <source>flatten.xfaWarning</source>
        <translation>Dieses Dokument enthält ein XFA-Formular, das beim Reduzieren unverändert bleibt.</translation>
    </message>
    <message numerus="yes">
        <source>flatten.skippedWarning</source>
        <translation>
            <numerusform>%1 Feld hatte kein Erscheinungsbild und wurde nicht reduziert.</numerusform>
            <numerusform>%1 Felder hatten kein Erscheinungsbild und wurden nicht reduziert.</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.skippedList</source>
        <translation>Nicht reduziert: %1</translation>
    </message>
    <message numerus="yes">
        <source>flatten.noAppearance</source>
        <translation>
            <numerusform>%1 Anmerkung ohne Erscheinungsbild wurde entfernt.</numerusform>
            <numerusform>%1 Anmerkungen ohne Erscheinungsbild wurden entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.linksKept</source>
        <translation>
            <numerusform>%1 Link blieb erhalten.</numerusform>
            <numerusform>%1 Links blieben erhalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>overlay.pickOverlay</source>
        <translation>Überlagerungs-PDF wählen …</translation>
    </message>
    <message>
        <source>overlay.changeOverlay</source>
        <translation>Anderes PDF wählen …</translation>
    </message>
    <message>
        <source>overlay.pickHint</source>
        <translation>Öffnet ein PDF, dessen Seiten auf dieses Dokument gezeichnet werden.</translation>
    </message>
    <message>
        <source>overlay.overlayFile</source>
        <translation>Überlagerung: %1</translation>
    </message>
    <message>
        <source>overlay.mode</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>overlay.modeRepeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>overlay.modeSequential</source>
        <translation>Der Reihe nach</translation>
    </message>
    <message>
        <source>overlay.modeRepeatHint</source>
        <translation>Die erste Seite der Überlagerung wird auf jede Seite gezeichnet.</translation>
    </message>
    <message>
        <source>overlay.modeSequentialHint</source>
        <translation>Seite 1 der Überlagerung kommt auf Seite 1, Seite 2 auf Seite 2 und so weiter bis zum Ende des kürzeren Dokuments.</translation>
    </message>
    <message>
        <source>overlay.position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>overlay.positionCenter</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>overlay.positionTopLeft</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>overlay.positionTopRight</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>overlay.positionBottomLeft</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>overlay.positionBottomRight</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>overlay.scaleToFit</source>
        <translation>An Seite anpassen</translation>
    </message>
    <message>
        <source>overlay.behind</source>
        <translation>Hinter den Inhalt legen</translation>
    </message>
    <message>
        <source>overlay.behindWarning</source>
        <translation>Hinter dem Inhalt ist die Überlagerung überall verdeckt, wo die Seite einen deckenden Hintergrund hat, etwa bei gescannten Seiten.</translation>
    </message>
    <message>
        <source>overlay.cta</source>
        <translation>PDF überlagern</translation>
    </message>
    <message>
        <source>overlay.processing</source>
        <translation>Wird überlagert …</translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch</source>
        <translation>
            <numerusform>Nur %1 von %2 wurde überlagert; %3.</numerusform>
            <numerusform>Nur %1 von %2 wurden überlagert; %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%2</source>
        <translation>
            <numerusform>%2 Seite</numerusform>
            <numerusform>%2 Seiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%3</source>
        <translation>
            <numerusform>das Überlagerungs-PDF hat %3 Seite</numerusform>
            <numerusform>das Überlagerungs-PDF hat %3 Seiten</numerusform>
        </translation>
    </message>
</context>
</TS>
