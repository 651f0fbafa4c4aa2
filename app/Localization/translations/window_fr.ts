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
        <source>Imprimir el documento</source>
        <translation>Imprimer le document</translation>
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
        <source>Procesando…</source>
        <translation>Traitement…</translation>
    </message>
    <message>
        <source>Salir del modo lectura</source>
        <translation>Quitter le mode lecture</translation>
    </message>
    <message>
        <source>tab.tearOff.done</source>
        <translation>Onglet déplacé dans une nouvelle fenêtre.</translation>
    </message>
</context>
</TS>
