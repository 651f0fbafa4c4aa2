<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Activar modo lectura</source>
        <translation>Lesemodus einschalten</translation>
    </message>
    <message>
        <source>Ajustar a la ventana</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Anotar</source>
        <translation>Kommentieren</translation>
    </message>
    <message>
        <source>Anotar el documento</source>
        <translation>Dokument kommentieren</translation>
    </message>
    <message>
        <source>Imprimir el documento</source>
        <translation>Dokument drucken</translation>
    </message>
    <message>
        <source>Modo lectura</source>
        <translation>Lesemodus</translation>
    </message>
    <message>
        <source>Mostrar panel de herramientas</source>
        <translation>Werkzeugleiste einblenden</translation>
    </message>
    <message>
        <source>Procesando…</source>
        <translation>Wird verarbeitet …</translation>
    </message>
    <message>
        <source>Salir del modo lectura</source>
        <translation>Lesemodus beenden</translation>
    </message>
    <message>
        <source>tab.tearOff.done</source>
        <translation>Tab in ein neues Fenster verschoben.</translation>
    </message>
</context>
</TS>
