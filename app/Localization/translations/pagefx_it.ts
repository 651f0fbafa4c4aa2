<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>scalePages.currentSizes</source>
        <translation>Dimensione attuale delle pagine</translation>
    </message>
    <message numerus="yes">
        <source>scalePages.mixedSizes</source>
        <translation>
            <numerusform>%1 pagina di dimensioni diverse</numerusform>
            <numerusform>%1 pagine di dimensioni diverse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>scalePages.uniformSize</source>
        <translation>
            <numerusform>%1, %2 pagina</numerusform>
            <numerusform>%1, tutte le %2 pagine</numerusform>
        </translation>
    </message>
    <message>
        <source>scalePages.landscape</source>
        <translation>orizzontale</translation>
    </message>
    <message>
        <source>scalePages.target</source>
        <translation>Dimensione di destinazione</translation>
    </message>
    <message>
        <source>scalePages.matchFirst</source>
        <translation>Come la prima pagina</translation>
    </message>
    <message>
        <source>scalePages.stretch</source>
        <translation>Estendi per riempire</translation>
    </message>
    <message>
        <source>scalePages.stretchHint</source>
        <translation>Senza estensione, ogni pagina viene ridimensionata in modo uniforme e centrata, mantenendo le proporzioni.</translation>
    </message>
    <message>
        <source>scalePages.cta</source>
        <translation>Ridimensiona pagine</translation>
    </message>
    <message>
        <source>scalePages.processing</source>
        <translation>Ridimensionamento in corso…</translation>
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
        <translation>Lettera</translation>
    </message>
    <message>
        <source>pageSize.legal</source>
        <translation>Legale</translation>
    </message>
    <message>
        <source>pageSize.tabloid</source>
        <translation>Tabloid</translation>
    </message>
    <message>
        <source>flatten.inspect</source>
        <translation>Analizza documento</translation>
    </message>
    <message>
        <source>flatten.inspecting</source>
        <translation>Analisi in corso…</translation>
    </message>
    <message>
        <source>flatten.nothing</source>
        <translation>Questo documento non ha campi modulo né annotazioni da appiattire.</translation>
    </message>
    <message>
        <source>flatten.foundLegend</source>
        <translation>Trovato in questo documento</translation>
    </message>
    <message numerus="yes">
        <source>flatten.forms</source>
        <translation>
            <numerusform>%1 campo modulo</numerusform>
            <numerusform>%1 campi modulo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.annotations</source>
        <translation>
            <numerusform>%1 annotazione</numerusform>
            <numerusform>%1 annotazioni</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.linksKeptHint</source>
        <translation>I link vengono mantenuti e continuano a funzionare dopo l’appiattimento.</translation>
    </message>
    <message>
        <source>flatten.irreversible</source>
        <translation>Una volta salvato, i campi e le annotazioni appiattiti non sono più modificabili.</translation>
    </message>
    <message>
        <source>flatten.cta</source>
        <translation>Appiattisci</translation>
    </message>
    <message>
        <source>flatten.flattening</source>
        <translation>Appiattimento in corso…</translation>
    </message>
    <message>
        <source>flatten.xfaWarning</source>
        <translation>Questo documento contiene un modulo XFA, che l’appiattimento lascia invariato.</translation>
    </message>
    <message numerus="yes">
        <source>flatten.skippedWarning</source>
        <translation>
            <numerusform>%1 campo non aveva un aspetto e non è stato appiattito.</numerusform>
            <numerusform>%1 campi non avevano un aspetto e non sono stati appiattiti.</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.skippedList</source>
        <translation>Non appiattiti: %1</translation>
    </message>
    <message numerus="yes">
        <source>flatten.noAppearance</source>
        <translation>
            <numerusform>È stata rimossa %1 annotazione senza aspetto.</numerusform>
            <numerusform>Sono state rimosse %1 annotazioni senza aspetto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.linksKept</source>
        <translation>
            <numerusform>È stato mantenuto %1 link.</numerusform>
            <numerusform>Sono stati mantenuti %1 link.</numerusform>
        </translation>
    </message>
    <message>
        <source>overlay.pickOverlay</source>
        <translation>Scegli il PDF da sovrapporre…</translation>
    </message>
    <message>
        <source>overlay.changeOverlay</source>
        <translation>Scegli un altro PDF…</translation>
    </message>
    <message>
        <source>overlay.pickHint</source>
        <translation>Apre un PDF le cui pagine vengono disegnate su questo documento.</translation>
    </message>
    <message>
        <source>overlay.overlayFile</source>
        <translation>Sovrapposizione: %1</translation>
    </message>
    <message>
        <source>overlay.mode</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>overlay.modeRepeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>overlay.modeSequential</source>
        <translation>In ordine</translation>
    </message>
    <message>
        <source>overlay.modeRepeatHint</source>
        <translation>La prima pagina della sovrapposizione viene disegnata su ogni pagina.</translation>
    </message>
    <message>
        <source>overlay.modeSequentialHint</source>
        <translation>La pagina 1 della sovrapposizione va sulla pagina 1, la 2 sulla 2, e così via fino alla fine del documento più corto.</translation>
    </message>
    <message>
        <source>overlay.position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>overlay.positionCenter</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>overlay.positionTopLeft</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>overlay.positionTopRight</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>overlay.positionBottomLeft</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>overlay.positionBottomRight</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>overlay.scaleToFit</source>
        <translation>Adatta alla pagina</translation>
    </message>
    <message>
        <source>overlay.behind</source>
        <translation>Metti dietro il contenuto</translation>
    </message>
    <message>
        <source>overlay.behindWarning</source>
        <translation>Dietro il contenuto, la sovrapposizione resta nascosta dove la pagina ha uno sfondo opaco, come nelle pagine scansionate.</translation>
    </message>
    <message>
        <source>overlay.cta</source>
        <translation>Sovrapponi PDF</translation>
    </message>
    <message>
        <source>overlay.processing</source>
        <translation>Sovrapposizione in corso…</translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch</source>
        <translation>
            <numerusform>Solo %1 pagina su %2 ha ricevuto la sovrapposizione; %3.</numerusform>
            <numerusform>Solo %1 pagine su %2 hanno ricevuto la sovrapposizione; %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%2</source>
        <translation>
            <numerusform>%2</numerusform>
            <numerusform>%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%3</source>
        <translation>
            <numerusform>il PDF sovrapposto ha %3 pagina</numerusform>
            <numerusform>il PDF sovrapposto ha %3 pagine</numerusform>
        </translation>
    </message>
</context>
</TS>
