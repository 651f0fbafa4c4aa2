<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Activar modo lectura</source>
        <translation>Włącz tryb czytania</translation>
    </message>
    <message>
        <source>Ajustar a la ventana</source>
        <translation>Dopasuj do okna</translation>
    </message>
    <message>
        <source>Anotar</source>
        <translation>Dodaj adnotacje</translation>
    </message>
    <message>
        <source>Anotar el documento</source>
        <translation>Dodaj adnotacje do dokumentu</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Guardar como…</source>
        <translation>Zapisz jako…</translation>
    </message>
    <message>
        <source>Imprimir el documento</source>
        <translation>Drukuj dokument</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Drukuj…</translation>
    </message>
    <message>
        <source>Modo lectura</source>
        <translation>Tryb czytania</translation>
    </message>
    <message>
        <source>Mostrar panel de herramientas</source>
        <translation>Pokaż panel narzędzi</translation>
    </message>
    <message>
        <source>Ocultar panel de herramientas</source>
        <translation>Ukryj panel narzędzi</translation>
    </message>
    <message>
        <source>Procesando…</source>
        <translation>Przetwarzanie…</translation>
    </message>
    <message>
        <source>Salir del modo lectura</source>
        <translation>Zamknij tryb czytania</translation>
    </message>
    <message>
        <source>tab.tearOff.done</source>
        <translation>Karta przeniesiona do nowego okna.</translation>
    </message>
    <message>
        <source>tools.togglePanel.hint</source>
        <translation>Pokazuje lub ukrywa narzędzia po prawej stronie dokumentu.</translation>
    </message>
    <message>
        <source>view.fitWidth</source>
        <translation>Dopasuj do szerokości</translation>
    </message>
    <message>
        <source>view.zoomIn</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>view.zoomOut</source>
        <translation>Pomniejsz</translation>
    </message>
</context>
</TS>
