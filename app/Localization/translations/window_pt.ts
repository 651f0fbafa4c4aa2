<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Activar modo lectura</source>
        <translation>Ativar o modo de leitura</translation>
    </message>
    <message>
        <source>Ajustar a la ventana</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>Anotar</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>Anotar el documento</source>
        <translation>Anotar o documento</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Guardar como…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Imprimir el documento</source>
        <translation>Imprimir o documento</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Modo lectura</source>
        <translation>Modo de leitura</translation>
    </message>
    <message>
        <source>Mostrar panel de herramientas</source>
        <translation>Mostrar painel de ferramentas</translation>
    </message>
    <message>
        <source>Ocultar panel de herramientas</source>
        <translation>Ocultar painel de ferramentas</translation>
    </message>
    <message>
        <source>Procesando…</source>
        <translation>A processar…</translation>
    </message>
    <message>
        <source>Salir del modo lectura</source>
        <translation>Sair do modo de leitura</translation>
    </message>
    <message>
        <source>tab.tearOff.done</source>
        <translation>Separador movido para uma nova janela.</translation>
    </message>
    <message>
        <source>tools.togglePanel.hint</source>
        <translation>Mostra ou oculta as ferramentas à direita do documento.</translation>
    </message>
    <message>
        <source>view.fitWidth</source>
        <translation>Ajustar à largura</translation>
    </message>
    <message>
        <source>view.zoomIn</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>view.zoomOut</source>
        <translation>Diminuir zoom</translation>
    </message>
</context>
</TS>
