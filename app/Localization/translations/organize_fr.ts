<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Añadir PDF(s)…</source>
        <translation>Ajouter des PDF…</translation>
    </message>
    <message>
        <source>Abre un selector de ficheros y los une al documento abierto (o crea uno nuevo si no hay ninguno).</source>
        <translation>Ouvre un sélecteur de fichiers et les fusionne avec le document ouvert (ou en crée un nouveau s’il n’y en a aucun).</translation>
    </message>
    <message>
        <source>Extraer páginas seleccionadas</source>
        <translation>Extraire les pages sélectionnées</translation>
    </message>
    <message>
        <source>Exporta las páginas marcadas en el rail de miniaturas a un PDF nuevo.</source>
        <translation>Exporte les pages marquées dans la barre des miniatures vers un nouveau PDF.</translation>
    </message>
    <message>
        <source>Borrar páginas seleccionadas</source>
        <translation>Supprimer les pages sélectionnées</translation>
    </message>
    <message>
        <source>Elimina del documento abierto las páginas marcadas en el rail de miniaturas.</source>
        <translation>Supprime du document ouvert les pages marquées dans la barre des miniatures.</translation>
    </message>
    <message>
        <source>reorder.dragHint</source>
        <translation>Faites glisser les miniatures de la barre latérale pour changer l’ordre des pages.</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>bookmarks.removeEntry</source>
        <translation>Retirer le signet</translation>
    </message>
    <message>
        <source>+ Añadir marcador</source>
        <translation>+ Ajouter un signet</translation>
    </message>
    <message numerus="yes">
        <source>bookmarks.invalidPages</source>
        <translation>
            <numerusform>%1 signet a une page non valide ou pas de titre.</numerusform>
            <numerusform>%1 signets ont une page non valide ou pas de titre.</numerusform>
        </translation>
    </message>
    <message>
        <source>Añadir marcadores</source>
        <translation>Ajouter les signets</translation>
    </message>
    <message>
        <source>Añadiendo…</source>
        <translation>Ajout en cours…</translation>
    </message>
    <message>
        <source>Capítulo 1</source>
        <translation>Chapitre 1</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Nouveau</translation>
    </message>
</context>
</TS>
