<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>scalePages.currentSizes</source>
        <translation>Current page size</translation>
    </message>
    <message numerus="yes">
        <source>scalePages.mixedSizes</source>
        <translation>
            <numerusform>%1 page of different sizes</numerusform>
            <numerusform>%1 pages of different sizes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>scalePages.uniformSize</source>
        <translation>
            <numerusform>%1, %2 page</numerusform>
            <numerusform>%1, all %2 pages</numerusform>
        </translation>
    </message>
    <message>
        <source>scalePages.landscape</source>
        <translation>landscape</translation>
    </message>
    <message>
        <source>scalePages.target</source>
        <translation>Target size</translation>
    </message>
    <message>
        <source>scalePages.matchFirst</source>
        <translation>Same as the first page</translation>
    </message>
    <message>
        <source>scalePages.stretch</source>
        <translation>Stretch to fill</translation>
    </message>
    <message>
        <source>scalePages.stretchHint</source>
        <translation>Without stretching, each page is scaled evenly and centered, keeping its proportions.</translation>
    </message>
    <message>
        <source>scalePages.cta</source>
        <translation>Scale pages</translation>
    </message>
    <message>
        <source>scalePages.processing</source>
        <translation>Scaling…</translation>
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
        <translation>Analyze document</translation>
    </message>
    <message>
        <source>flatten.inspecting</source>
        <translation>Analyzing…</translation>
    </message>
    <message>
        <source>flatten.nothing</source>
        <translation>This document has no form fields or annotations to flatten.</translation>
    </message>
    <message>
        <source>flatten.foundLegend</source>
        <translation>Found in this document</translation>
    </message>
    <message numerus="yes">
        <source>flatten.forms</source>
        <translation>
            <numerusform>%1 form field</numerusform>
            <numerusform>%1 form fields</numerusform>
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
        <translation>Links are kept and still work after flattening.</translation>
    </message>
    <message>
        <source>flatten.irreversible</source>
        <translation>Once saved, flattened fields and annotations can no longer be edited.</translation>
    </message>
    <message>
        <source>flatten.cta</source>
        <translation>Flatten</translation>
    </message>
    <message>
        <source>flatten.flattening</source>
        <translation>Flattening…</translation>
    </message>
    <message>
        <source>flatten.xfaWarning</source>
        <translation>This document contains an XFA form, which flattening leaves untouched.</translation>
    </message>
    <message numerus="yes">
        <source>flatten.skippedWarning</source>
        <translation>
            <numerusform>%1 field had no appearance and was not flattened.</numerusform>
            <numerusform>%1 fields had no appearance and were not flattened.</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.skippedList</source>
        <translation>Not flattened: %1</translation>
    </message>
    <message numerus="yes">
        <source>flatten.noAppearance</source>
        <translation>
            <numerusform>%1 annotation without an appearance was removed.</numerusform>
            <numerusform>%1 annotations without an appearance were removed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.linksKept</source>
        <translation>
            <numerusform>%1 link was kept.</numerusform>
            <numerusform>%1 links were kept.</numerusform>
        </translation>
    </message>
    <message>
        <source>overlay.pickOverlay</source>
        <translation>Choose overlay PDF…</translation>
    </message>
    <message>
        <source>overlay.changeOverlay</source>
        <translation>Choose another PDF…</translation>
    </message>
    <message>
        <source>overlay.pickHint</source>
        <translation>Opens a PDF whose pages are drawn onto this document.</translation>
    </message>
    <message>
        <source>overlay.overlayFile</source>
        <translation>Overlay: %1</translation>
    </message>
    <message>
        <source>overlay.mode</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>overlay.modeRepeat</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>overlay.modeSequential</source>
        <translation>In order</translation>
    </message>
    <message>
        <source>overlay.modeRepeatHint</source>
        <translation>The overlay’s first page is drawn on every page.</translation>
    </message>
    <message>
        <source>overlay.modeSequentialHint</source>
        <translation>Overlay page 1 goes on page 1, page 2 on page 2, and so on to the end of the shorter document.</translation>
    </message>
    <message>
        <source>overlay.position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>overlay.positionCenter</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>overlay.positionTopLeft</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>overlay.positionTopRight</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>overlay.positionBottomLeft</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>overlay.positionBottomRight</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>overlay.scaleToFit</source>
        <translation>Scale to fit the page</translation>
    </message>
    <message>
        <source>overlay.behind</source>
        <translation>Place behind the content</translation>
    </message>
    <message>
        <source>overlay.behindWarning</source>
        <translation>Behind the content, the overlay is hidden wherever the page has an opaque background, as scanned pages do.</translation>
    </message>
    <message>
        <source>overlay.cta</source>
        <translation>Overlay PDF</translation>
    </message>
    <message>
        <source>overlay.processing</source>
        <translation>Overlaying…</translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch</source>
        <translation>
            <numerusform>Only %1 of %2 received the overlay; %3.</numerusform>
            <numerusform>Only %1 of %2 received the overlay; %3.</numerusform>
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
            <numerusform>the overlay PDF has %3 page</numerusform>
            <numerusform>the overlay PDF has %3 pages</numerusform>
        </translation>
    </message>
</context>
</TS>
