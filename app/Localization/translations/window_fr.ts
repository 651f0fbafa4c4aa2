<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Activar modo lectura</source>
        <translation>Activer le mode lecture</translation>
    </message>
    <message>
        <source>Ajustar a la ventana</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Anotar</source>
        <translation>Annoter</translation>
    </message>
    <message>
        <source>Anotar el documento</source>
        <translation>Annoter le document</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Guardar como…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Imprimir el documento</source>
        <translation>Imprimer le document</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Modo lectura</source>
        <translation>Mode lecture</translation>
    </message>
    <message>
        <source>Mostrar panel de herramientas</source>
        <translation>Afficher le panneau des outils</translation>
    </message>
    <message>
        <source>Ocultar panel de herramientas</source>
        <translation>Masquer le panneau des outils</translation>
    </message>
    <message>
        <source>Procesando…</source>
        <translation>Traitement en cours…</translation>
    </message>
    <message>
        <source>Salir del modo lectura</source>
        <translation>Quitter le mode lecture</translation>
    </message>
    <message>
        <source>tab.tearOff.done</source>
        <translation>Onglet déplacé dans une nouvelle fenêtre.</translation>
    </message>
    <message>
        <source>tools.togglePanel.hint</source>
        <translation>Affiche ou masque les outils à droite du document.</translation>
    </message>
    <message>
        <source>view.fitWidth</source>
        <translation>Ajuster à la largeur</translation>
    </message>
    <message>
        <source>view.zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>view.zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
</context>
</TS>
