<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Añadir PDF(s)…</source>
        <translation>Aggiungi PDF…</translation>
    </message>
    <message>
        <source>Abre un selector de ficheros y los une al documento abierto (o crea uno nuevo si no hay ninguno).</source>
        <translation>Apre un selettore di file e li unisce al documento aperto (o ne crea uno nuovo se non ce n’è nessuno).</translation>
    </message>
    <message>
        <source>Extraer páginas seleccionadas</source>
        <translation>Estrai le pagine selezionate</translation>
    </message>
    <message>
        <source>Exporta las páginas marcadas en el rail de miniaturas a un PDF nuevo.</source>
        <translation>Esporta in un nuovo PDF le pagine contrassegnate nella barra delle miniature.</translation>
    </message>
    <message>
        <source>Borrar páginas seleccionadas</source>
        <translation>Elimina le pagine selezionate</translation>
    </message>
    <message>
        <source>Elimina del documento abierto las páginas marcadas en el rail de miniaturas.</source>
        <translation>Rimuove dal documento aperto le pagine contrassegnate nella barra delle miniature.</translation>
    </message>
    <message>
        <source>reorder.dragHint</source>
        <translation>Trascina le miniature nella barra laterale per cambiare l’ordine delle pagine.</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>bookmarks.removeEntry</source>
        <translation>Rimuovi segnalibro</translation>
    </message>
    <message>
        <source>+ Añadir marcador</source>
        <translation>+ Aggiungi segnalibro</translation>
    </message>
    <message numerus="yes">
        <source>bookmarks.invalidPages</source>
        <translation>
            <numerusform>%1 segnalibro ha una pagina non valida o nessun titolo.</numerusform>
            <numerusform>%1 segnalibri hanno una pagina non valida o nessun titolo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Añadir marcadores</source>
        <translation>Aggiungi segnalibri</translation>
    </message>
    <message>
        <source>Añadiendo…</source>
        <translation>Aggiunta in corso…</translation>
    </message>
    <message>
        <source>Capítulo 1</source>
        <translation>Capitolo 1</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Nuovo</translation>
    </message>
</context>
</TS>
