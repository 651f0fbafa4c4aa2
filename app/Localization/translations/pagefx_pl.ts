<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>scalePages.currentSizes</source>
        <translation>Obecny rozmiar stron</translation>
    </message>
    <message numerus="yes">
        <source>scalePages.mixedSizes</source>
        <translation>
            <numerusform>%1 strona o różnych rozmiarach</numerusform>
            <numerusform>%1 strony o różnych rozmiarach</numerusform>
            <numerusform>%1 stron o różnych rozmiarach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>scalePages.uniformSize</source>
        <translation>
            <numerusform>%1, %2 strona</numerusform>
            <numerusform>%1, wszystkie %2 strony</numerusform>
            <numerusform>%1, wszystkie %2 stron</numerusform>
        </translation>
    </message>
    <message>
        <source>scalePages.landscape</source>
        <translation>poziomo</translation>
    </message>
    <message>
        <source>scalePages.target</source>
        <translation>Rozmiar docelowy</translation>
    </message>
    <message>
        <source>scalePages.matchFirst</source>
        <translation>Jak pierwsza strona</translation>
    </message>
    <message>
        <source>scalePages.stretch</source>
        <translation>Rozciągnij</translation>
    </message>
    <message>
        <source>scalePages.stretchHint</source>
        <translation>Bez rozciągania każda strona jest skalowana równomiernie i wyśrodkowana, z zachowaniem proporcji.</translation>
    </message>
    <message>
        <source>scalePages.cta</source>
        <translation>Skaluj strony</translation>
    </message>
    <message>
        <source>scalePages.processing</source>
        <translation>Skalowanie…</translation>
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
        <translation>Letter</translation>
    </message>
    <message>
        <source>pageSize.legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>pageSize.tabloid</source>
        <translation>Tabloid</translation>
    </message>
    <message>
        <source>flatten.inspect</source>
        <translation>Przeanalizuj dokument</translation>
    </message>
    <message>
        <source>flatten.inspecting</source>
        <translation>Analizowanie…</translation>
    </message>
    <message>
        <source>flatten.nothing</source>
        <translation>Ten dokument nie ma pól formularza ani adnotacji do spłaszczenia.</translation>
    </message>
    <message>
        <source>flatten.foundLegend</source>
        <translation>Znaleziono w tym dokumencie</translation>
    </message>
    <message numerus="yes">
        <source>flatten.forms</source>
        <translation>
            <numerusform>%1 pole formularza</numerusform>
            <numerusform>%1 pola formularza</numerusform>
            <numerusform>%1 pól formularza</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.annotations</source>
        <translation>
            <numerusform>%1 adnotacja</numerusform>
            <numerusform>%1 adnotacje</numerusform>
            <numerusform>%1 adnotacji</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.linksKeptHint</source>
        <translation>Łącza są zachowywane i nadal działają po spłaszczeniu.</translation>
    </message>
    <message>
        <source>flatten.irreversible</source>
        <translation>Po zapisaniu spłaszczonych pól i adnotacji nie można już edytować.</translation>
    </message>
    <message>
        <source>flatten.cta</source>
        <translation>Spłaszcz</translation>
    </message>
    <message>
        <source>flatten.flattening</source>
        <translation>Spłaszczanie…</translation>
    </message>
    <message>
        <source>flatten.xfaWarning</source>
        <translation>Ten dokument zawiera formularz XFA, którego spłaszczanie nie zmienia.</translation>
    </message>
    <message numerus="yes">
        <source>flatten.skippedWarning</source>
        <translation>
            <numerusform>%1 pole nie miało wyglądu i nie zostało spłaszczone.</numerusform>
            <numerusform>%1 pola nie miały wyglądu i nie zostały spłaszczone.</numerusform>
            <numerusform>%1 pól nie miało wyglądu i nie zostało spłaszczonych.</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.skippedList</source>
        <translation>Niespłaszczone: %1</translation>
    </message>
    <message numerus="yes">
        <source>flatten.noAppearance</source>
        <translation>
            <numerusform>Usunięto %1 adnotację bez wyglądu.</numerusform>
            <numerusform>Usunięto %1 adnotacje bez wyglądu.</numerusform>
            <numerusform>Usunięto %1 adnotacji bez wyglądu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.linksKept</source>
        <translation>
            <numerusform>Zachowano %1 łącze.</numerusform>
            <numerusform>Zachowano %1 łącza.</numerusform>
            <numerusform>Zachowano %1 łączy.</numerusform>
        </translation>
    </message>
    <message>
        <source>overlay.pickOverlay</source>
        <translation>Wybierz PDF do nałożenia…</translation>
    </message>
    <message>
        <source>overlay.changeOverlay</source>
        <translation>Wybierz inny PDF…</translation>
    </message>
    <message>
        <source>overlay.pickHint</source>
        <translation>Otwiera PDF, którego strony zostaną narysowane na tym dokumencie.</translation>
    </message>
    <message>
        <source>overlay.overlayFile</source>
        <translation>Nakładka: %1</translation>
    </message>
    <message>
        <source>overlay.mode</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>overlay.modeRepeat</source>
        <translation>Powtarzaj</translation>
    </message>
    <message>
        <source>overlay.modeSequential</source>
        <translation>Po kolei</translation>
    </message>
    <message>
        <source>overlay.modeRepeatHint</source>
        <translation>Pierwsza strona nakładki jest rysowana na każdej stronie.</translation>
    </message>
    <message>
        <source>overlay.modeSequentialHint</source>
        <translation>Strona 1 nakładki trafia na stronę 1, strona 2 na stronę 2 i tak dalej, do końca krótszego dokumentu.</translation>
    </message>
    <message>
        <source>overlay.position</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>overlay.positionCenter</source>
        <translation>Środek</translation>
    </message>
    <message>
        <source>overlay.positionTopLeft</source>
        <translation>U góry po lewej</translation>
    </message>
    <message>
        <source>overlay.positionTopRight</source>
        <translation>U góry po prawej</translation>
    </message>
    <message>
        <source>overlay.positionBottomLeft</source>
        <translation>Na dole po lewej</translation>
    </message>
    <message>
        <source>overlay.positionBottomRight</source>
        <translation>Na dole po prawej</translation>
    </message>
    <message>
        <source>overlay.scaleToFit</source>
        <translation>Dopasuj do strony</translation>
    </message>
    <message>
        <source>overlay.behind</source>
        <translation>Umieść pod treścią</translation>
    </message>
    <message>
        <source>overlay.behindWarning</source>
        <translation>Pod treścią nakładka jest zasłonięta wszędzie tam, gdzie strona ma nieprzezroczyste tło, jak strony skanowane.</translation>
    </message>
    <message>
        <source>overlay.cta</source>
        <translation>Nałóż PDF</translation>
    </message>
    <message>
        <source>overlay.processing</source>
        <translation>Nakładanie…</translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch</source>
        <translation>
            <numerusform>Nakładkę otrzymała tylko %1 z %2; %3.</numerusform>
            <numerusform>Nakładkę otrzymały tylko %1 z %2; %3.</numerusform>
            <numerusform>Nakładkę otrzymało tylko %1 z %2; %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%2</source>
        <translation>
            <numerusform>%2 strony</numerusform>
            <numerusform>%2 stron</numerusform>
            <numerusform>%2 stron</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%3</source>
        <translation>
            <numerusform>PDF nakładki ma %3 stronę</numerusform>
            <numerusform>PDF nakładki ma %3 strony</numerusform>
            <numerusform>PDF nakładki ma %3 stron</numerusform>
        </translation>
    </message>
</context>
</TS>
