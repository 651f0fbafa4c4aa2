<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Añadir PDF(s)…</source>
        <translation>Adicionar PDF(s)…</translation>
    </message>
    <message>
        <source>Abre un selector de ficheros y los une al documento abierto (o crea uno nuevo si no hay ninguno).</source>
        <translation>Abre um seletor de ficheiros e junta-os ao documento aberto (ou cria um novo se não houver nenhum).</translation>
    </message>
    <message>
        <source>Extraer páginas seleccionadas</source>
        <translation>Extrair páginas selecionadas</translation>
    </message>
    <message>
        <source>Exporta las páginas marcadas en el rail de miniaturas a un PDF nuevo.</source>
        <translation>Exporta as páginas marcadas na barra de miniaturas para um novo PDF.</translation>
    </message>
    <message>
        <source>Borrar páginas seleccionadas</source>
        <translation>Eliminar páginas selecionadas</translation>
    </message>
    <message>
        <source>Elimina del documento abierto las páginas marcadas en el rail de miniaturas.</source>
        <translation>Remove do documento aberto as páginas marcadas na barra de miniaturas.</translation>
    </message>
    <message>
        <source>reorder.dragHint</source>
        <translation>Arraste as miniaturas da barra lateral para mudar a ordem das páginas.</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>bookmarks.removeEntry</source>
        <translation>Remover marcador</translation>
    </message>
    <message>
        <source>+ Añadir marcador</source>
        <translation>+ Adicionar marcador</translation>
    </message>
    <message numerus="yes">
        <source>bookmarks.invalidPages</source>
        <translation>
            <numerusform>%1 marcador tem uma página inválida ou não tem título.</numerusform>
            <numerusform>%1 marcadores têm uma página inválida ou não têm título.</numerusform>
        </translation>
    </message>
    <message>
        <source>Añadir marcadores</source>
        <translation>Adicionar marcadores</translation>
    </message>
    <message>
        <source>Añadiendo…</source>
        <translation>A adicionar…</translation>
    </message>
    <message>
        <source>Capítulo 1</source>
        <translation>Capítulo 1</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Novo</translation>
    </message>
</context>
</TS>
