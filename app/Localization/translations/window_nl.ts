<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Activar modo lectura</source>
        <translation>Leesmodus inschakelen</translation>
    </message>
    <message>
        <source>Ajustar a la ventana</source>
        <translation>Passend in venster</translation>
    </message>
    <message>
        <source>Anotar</source>
        <translation>Annoteren</translation>
    </message>
    <message>
        <source>Anotar el documento</source>
        <translation>Het document annoteren</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Guardar como…</source>
        <translation>Opslaan als…</translation>
    </message>
    <message>
        <source>Imprimir el documento</source>
        <translation>Het document afdrukken</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Afdrukken…</translation>
    </message>
    <message>
        <source>Modo lectura</source>
        <translation>Leesmodus</translation>
    </message>
    <message>
        <source>Mostrar panel de herramientas</source>
        <translation>Hulpmiddelenpaneel tonen</translation>
    </message>
    <message>
        <source>Ocultar panel de herramientas</source>
        <translation>Hulpmiddelenpaneel verbergen</translation>
    </message>
    <message>
        <source>Procesando…</source>
        <translation>Bezig met verwerken…</translation>
    </message>
    <message>
        <source>Salir del modo lectura</source>
        <translation>Leesmodus verlaten</translation>
    </message>
    <message>
        <source>tab.tearOff.done</source>
        <translation>Tabblad naar een nieuw venster verplaatst.</translation>
    </message>
    <message>
        <source>tools.togglePanel.hint</source>
        <translation>Toont of verbergt de hulpmiddelen rechts van het document.</translation>
    </message>
    <message>
        <source>view.fitWidth</source>
        <translation>Passend in breedte</translation>
    </message>
    <message>
        <source>view.zoomIn</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>view.zoomOut</source>
        <translation>Uitzoomen</translation>
    </message>
</context>
</TS>
