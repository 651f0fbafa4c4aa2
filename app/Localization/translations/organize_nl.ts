<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Añadir PDF(s)…</source>
        <translation>PDF’s toevoegen…</translation>
    </message>
    <message>
        <source>Abre un selector de ficheros y los une al documento abierto (o crea uno nuevo si no hay ninguno).</source>
        <translation>Opent een bestandskiezer en voegt de bestanden samen met het geopende document (of maakt een nieuw document als er geen geopend is).</translation>
    </message>
    <message>
        <source>Extraer páginas seleccionadas</source>
        <translation>Geselecteerde pagina’s extraheren</translation>
    </message>
    <message>
        <source>Exporta las páginas marcadas en el rail de miniaturas a un PDF nuevo.</source>
        <translation>Exporteert de in de miniaturenbalk gemarkeerde pagina’s naar een nieuwe PDF.</translation>
    </message>
    <message>
        <source>Borrar páginas seleccionadas</source>
        <translation>Geselecteerde pagina’s verwijderen</translation>
    </message>
    <message>
        <source>Elimina del documento abierto las páginas marcadas en el rail de miniaturas.</source>
        <translation>Verwijdert de in de miniaturenbalk gemarkeerde pagina’s uit het geopende document.</translation>
    </message>
    <message>
        <source>reorder.dragHint</source>
        <translation>Sleep de miniaturen in de zijbalk om de volgorde van de pagina’s te wijzigen.</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>bookmarks.removeEntry</source>
        <translation>Bladwijzer verwijderen</translation>
    </message>
    <message>
        <source>+ Añadir marcador</source>
        <translation>+ Bladwijzer toevoegen</translation>
    </message>
    <message numerus="yes">
        <source>bookmarks.invalidPages</source>
        <translation>
            <numerusform>%1 bladwijzer heeft een ongeldige pagina of geen titel.</numerusform>
            <numerusform>%1 bladwijzers hebben een ongeldige pagina of geen titel.</numerusform>
        </translation>
    </message>
    <message>
        <source>Añadir marcadores</source>
        <translation>Bladwijzers toevoegen</translation>
    </message>
    <message>
        <source>Añadiendo…</source>
        <translation>Bezig met toevoegen…</translation>
    </message>
    <message>
        <source>Capítulo 1</source>
        <translation>Hoofdstuk 1</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Nieuw</translation>
    </message>
</context>
</TS>
