<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Añadir PDF(s)…</source>
        <translation>PDF(s) hinzufügen …</translation>
    </message>
    <message>
        <source>Abre un selector de ficheros y los une al documento abierto (o crea uno nuevo si no hay ninguno).</source>
        <translation>Öffnet eine Dateiauswahl und fügt die Dateien an das geöffnete Dokument an (oder erstellt ein neues, wenn keines geöffnet ist).</translation>
    </message>
    <message>
        <source>Extraer páginas seleccionadas</source>
        <translation>Ausgewählte Seiten extrahieren</translation>
    </message>
    <message>
        <source>Exporta las páginas marcadas en el rail de miniaturas a un PDF nuevo.</source>
        <translation>Exportiert die in der Miniaturleiste markierten Seiten in ein neues PDF.</translation>
    </message>
    <message>
        <source>Borrar páginas seleccionadas</source>
        <translation>Ausgewählte Seiten löschen</translation>
    </message>
    <message>
        <source>Elimina del documento abierto las páginas marcadas en el rail de miniaturas.</source>
        <translation>Entfernt die in der Miniaturleiste markierten Seiten aus dem geöffneten Dokument.</translation>
    </message>
    <message>
        <source>reorder.dragHint</source>
        <translation>Ziehen Sie die Miniaturen in der Seitenleiste, um die Reihenfolge der Seiten zu ändern.</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>bookmarks.removeEntry</source>
        <translation>Lesezeichen entfernen</translation>
    </message>
    <message>
        <source>+ Añadir marcador</source>
        <translation>+ Lesezeichen hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>bookmarks.invalidPages</source>
        <translation>
            <numerusform>%1 Lesezeichen hat eine ungültige Seite oder keinen Titel.</numerusform>
            <numerusform>%1 Lesezeichen haben eine ungültige Seite oder keinen Titel.</numerusform>
        </translation>
    </message>
    <message>
        <source>Añadir marcadores</source>
        <translation>Lesezeichen hinzufügen</translation>
    </message>
    <message>
        <source>Añadiendo…</source>
        <translation>Wird hinzugefügt …</translation>
    </message>
    <message>
        <source>Capítulo 1</source>
        <translation>Kapitel 1</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Neu</translation>
    </message>
</context>
</TS>
