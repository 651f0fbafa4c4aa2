<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Amarillo</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>annotate.selected.hint</source>
        <translation>Anotação selecionada: arraste para a mover ou prima Delete para a eliminar.</translation>
    </message>
    <message>
        <source>Anotación eliminada.</source>
        <translation>Anotação eliminada.</translation>
    </message>
    <message>
        <source>Anotación movida.</source>
        <translation>Anotação movida.</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Dibujar</source>
        <translation>Desenhar</translation>
    </message>
    <message>
        <source>Hecho</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>link.open.confirm</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>link.open.message</source>
        <translation>%1 será aberto na aplicação predefinida.</translation>
    </message>
    <message>
        <source>link.open.title</source>
        <translation>Abrir a ligação?</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Nueva nota</source>
        <translation>Nova nota</translation>
    </message>
    <message>
        <source>Resaltar</source>
        <translation>Realçar</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Rosa</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Salir del modo anotación</source>
        <translation>Sair do modo de anotação</translation>
    </message>
    <message>
        <source>search.counter</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>search.findNext</source>
        <translation>Resultado seguinte</translation>
    </message>
    <message>
        <source>search.findPrevious</source>
        <translation>Resultado anterior</translation>
    </message>
    <message>
        <source>search.noResults</source>
        <translation>Sem resultados</translation>
    </message>
    <message>
        <source>search.placeholder</source>
        <translation>Pesquisar no documento</translation>
    </message>
    <message>
        <source>Subrayar</source>
        <translation>Sublinhar</translation>
    </message>
    <message>
        <source>Tachar</source>
        <translation>Riscar</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>viewer.pagesArea</source>
        <translation>Páginas do documento</translation>
    </message>
    <message numerus="yes">
        <source>search.searching</source>
        <translation>
            <numerusform>Pesquisando… %1 encontrado</numerusform>
            <numerusform>Pesquisando… %1 encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>viewer.pageUndrawable</source>
        <translation>Esta página não pode ser mostrada: desenhá-la exigiria mais memória do que a permitida para uma página.</translation>
    </message>
</context>
</TS>
