<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Abrir un PDF</source>
        <translation>Abrir um PDF</translation>
    </message>
    <message>
        <source>Aplicar orden</source>
        <translation>Aplicar ordem</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Deshacer el último cambio</source>
        <translation>Desfazer a última alteração</translation>
    </message>
    <message numerus="yes">
        <source>doc.selection.count</source>
        <translation>
            <numerusform>%1 página selecionada</numerusform>
            <numerusform>%1 páginas selecionadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>outline.empty</source>
        <translation>Este documento não tem índice.</translation>
    </message>
    <message>
        <source>page.indicator</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Quitar selección</source>
        <translation>Limpar seleção</translation>
    </message>
    <message>
        <source>rail.mode</source>
        <translation>Conteúdo da barra lateral</translation>
    </message>
    <message>
        <source>rail.moved</source>
        <translation>Página %1 movida para a posição %2</translation>
    </message>
    <message>
        <source>rail.moveDown</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>rail.moveToEnd</source>
        <translation>Mover para o fim</translation>
    </message>
    <message>
        <source>rail.moveToStart</source>
        <translation>Mover para o início</translation>
    </message>
    <message>
        <source>rail.moveUp</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>rail.outline</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>rail.pageLabel</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>rail.thumbnails</source>
        <translation>Miniaturas</translation>
    </message>
    <message>
        <source>tab.a11y.active</source>
        <translation>Separador ativo</translation>
    </message>
    <message>
        <source>tab.a11y.modified</source>
        <translation>Alterações não guardadas</translation>
    </message>
    <message>
        <source>tab.all</source>
        <translation>Todos os separadores</translation>
    </message>
    <message>
        <source>tab.list</source>
        <translation>Documentos abertos</translation>
    </message>
    <message>
        <source>tab.close</source>
        <translation>Fechar separador</translation>
    </message>
    <message>
        <source>tab.close.named</source>
        <translation>Fechar %1</translation>
    </message>
    <message>
        <source>tab.new</source>
        <translation>Novo separador</translation>
    </message>
    <message>
        <source>tab.tearOff</source>
        <translation>Mover para nova janela</translation>
    </message>
    <message>
        <source>view.goToPage</source>
        <translation>Ir para a página</translation>
    </message>
    <message>
        <source>view.zoomField.hint</source>
        <translation>Zoom em percentagem: escreva um valor e prima Enter</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>Voltar ao início</translation>
    </message>
    <message>
        <source>rail.pageList</source>
        <translation>Miniaturas das páginas</translation>
    </message>
</context>
</TS>
