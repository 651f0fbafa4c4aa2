<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>menu.file</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>menu.edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>menu.view</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>menu.window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>menu.help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>menu.newWindow</source>
        <translation>Nova janela</translation>
    </message>
    <message>
        <source>Abrir…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>recent.menu</source>
        <translation>Abrir recente</translation>
    </message>
    <message>
        <source>recent.empty</source>
        <translation>Nenhum documento recente</translation>
    </message>
    <message>
        <source>recent.clear</source>
        <translation>Limpar menu</translation>
    </message>
    <message>
        <source>menu.quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>menu.redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>menu.cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>menu.copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>menu.paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>menu.selectAll</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>search.find</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>menu.settings</source>
        <translation>Definições…</translation>
    </message>
    <message>
        <source>view.mode.singlePage</source>
        <translation>Página única</translation>
    </message>
    <message>
        <source>view.mode.continuous</source>
        <translation>Contínuo</translation>
    </message>
    <message>
        <source>view.mode.twoUp</source>
        <translation>Duas páginas</translation>
    </message>
    <message>
        <source>view.mode.twoUpContinuous</source>
        <translation>Duas páginas contínuas</translation>
    </message>
    <message>
        <source>view.coverPage</source>
        <translation>Página de capa</translation>
    </message>
    <message>
        <source>view.actualSize</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>view.fitWindow</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>view.firstPage</source>
        <translation>Primeira página</translation>
    </message>
    <message>
        <source>view.previousPage</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>view.nextPage</source>
        <translation>Página seguinte</translation>
    </message>
    <message>
        <source>view.lastPage</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>view.speak</source>
        <translation>Ler em voz alta</translation>
    </message>
    <message>
        <source>view.pauseSpeaking</source>
        <translation>Pausar a leitura</translation>
    </message>
    <message>
        <source>view.resumeSpeaking</source>
        <translation>Retomar a leitura</translation>
    </message>
    <message>
        <source>view.stopSpeaking</source>
        <translation>Parar a leitura</translation>
    </message>
    <message>
        <source>batch.menuItem</source>
        <translation>Processamento em lote…</translation>
    </message>
    <message>
        <source>certSign.menuItem</source>
        <translation>Assinar com certificado…</translation>
    </message>
    <message>
        <source>tab.next</source>
        <translation>Separador seguinte</translation>
    </message>
    <message>
        <source>tab.previous</source>
        <translation>Separador anterior</translation>
    </message>
    <message>
        <source>about.menuTitle</source>
        <translation>Sobre o Tessary</translation>
    </message>
    <message>
        <source>quit.batchRunning.title</source>
        <translation>Há um lote em curso</translation>
    </message>
    <message>
        <source>quit.batchRunning.message</source>
        <translation>Se sair agora, os ficheiros restantes não serão processados.</translation>
    </message>
    <message>
        <source>quit.batchRunning.quit</source>
        <translation>Sair mesmo assim</translation>
    </message>
    <message>
        <source>menu.tools</source>
        <translation>Fe&amp;rramentas</translation>
    </message>
</context>
</TS>
