<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Amarillo</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>annotate.selected.hint</source>
        <translation>Annotatie geselecteerd: sleep om te verplaatsen of druk op Delete om te verwijderen.</translation>
    </message>
    <message>
        <source>Anotación eliminada.</source>
        <translation>Annotatie verwijderd.</translation>
    </message>
    <message>
        <source>Anotación movida.</source>
        <translation>Annotatie verplaatst.</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Dibujar</source>
        <translation>Tekenen</translation>
    </message>
    <message>
        <source>Hecho</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>link.open.confirm</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>link.open.message</source>
        <translation>%1 wordt geopend in de standaardapp.</translation>
    </message>
    <message>
        <source>link.open.title</source>
        <translation>Koppeling openen?</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Nueva nota</source>
        <translation>Nieuwe notitie</translation>
    </message>
    <message>
        <source>Resaltar</source>
        <translation>Markeren</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Rosa</source>
        <translation>Roze</translation>
    </message>
    <message>
        <source>Salir del modo anotación</source>
        <translation>Annotatiemodus verlaten</translation>
    </message>
    <message>
        <source>search.counter</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>search.findNext</source>
        <translation>Volgende overeenkomst</translation>
    </message>
    <message>
        <source>search.findPrevious</source>
        <translation>Vorige overeenkomst</translation>
    </message>
    <message>
        <source>search.noResults</source>
        <translation>Geen resultaten</translation>
    </message>
    <message>
        <source>search.placeholder</source>
        <translation>Zoeken in document</translation>
    </message>
    <message>
        <source>Subrayar</source>
        <translation>Onderstrepen</translation>
    </message>
    <message>
        <source>Tachar</source>
        <translation>Doorhalen</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>viewer.pagesArea</source>
        <translation>Documentpagina’s</translation>
    </message>
    <message numerus="yes">
        <source>search.searching</source>
        <translation>
            <numerusform>Zoeken… %1 gevonden</numerusform>
            <numerusform>Zoeken… %1 gevonden</numerusform>
        </translation>
    </message>
    <message>
        <source>viewer.pageUndrawable</source>
        <translation>Deze pagina kan niet worden weergegeven: het tekenen ervan zou meer geheugen vragen dan een pagina mag gebruiken.</translation>
    </message>
</context>
</TS>
