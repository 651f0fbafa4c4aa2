<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Abrir un PDF</source>
        <translation>Een PDF openen</translation>
    </message>
    <message>
        <source>Aplicar orden</source>
        <translation>Volgorde toepassen</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Deshacer el último cambio</source>
        <translation>Laatste wijziging ongedaan maken</translation>
    </message>
    <message numerus="yes">
        <source>doc.selection.count</source>
        <translation>
            <numerusform>%1 pagina geselecteerd</numerusform>
            <numerusform>%1 pagina’s geselecteerd</numerusform>
        </translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>outline.empty</source>
        <translation>Dit document heeft geen inhoudsopgave.</translation>
    </message>
    <message>
        <source>page.indicator</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>Quitar selección</source>
        <translation>Selectie wissen</translation>
    </message>
    <message>
        <source>rail.mode</source>
        <translation>Inhoud van de zijbalk</translation>
    </message>
    <message>
        <source>rail.moved</source>
        <translation>Pagina %1 verplaatst naar positie %2</translation>
    </message>
    <message>
        <source>rail.moveDown</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>rail.moveToEnd</source>
        <translation>Naar het einde</translation>
    </message>
    <message>
        <source>rail.moveToStart</source>
        <translation>Naar het begin</translation>
    </message>
    <message>
        <source>rail.moveUp</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>rail.outline</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>rail.pageLabel</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>rail.thumbnails</source>
        <translation>Miniaturen</translation>
    </message>
    <message>
        <source>tab.a11y.active</source>
        <translation>Actief tabblad</translation>
    </message>
    <message>
        <source>tab.a11y.modified</source>
        <translation>Niet-opgeslagen wijzigingen</translation>
    </message>
    <message>
        <source>tab.all</source>
        <translation>Alle tabbladen</translation>
    </message>
    <message>
        <source>tab.list</source>
        <translation>Geopende documenten</translation>
    </message>
    <message>
        <source>tab.close</source>
        <translation>Tabblad sluiten</translation>
    </message>
    <message>
        <source>tab.close.named</source>
        <translation>%1 sluiten</translation>
    </message>
    <message>
        <source>tab.new</source>
        <translation>Nieuw tabblad</translation>
    </message>
    <message>
        <source>tab.tearOff</source>
        <translation>Naar nieuw venster verplaatsen</translation>
    </message>
    <message>
        <source>view.goToPage</source>
        <translation>Ga naar pagina</translation>
    </message>
    <message>
        <source>view.zoomField.hint</source>
        <translation>Zoom in procenten: typ een waarde en druk op Enter</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>Terug naar start</translation>
    </message>
    <message>
        <source>rail.pageList</source>
        <translation>Paginaminiaturen</translation>
    </message>
</context>
</TS>
