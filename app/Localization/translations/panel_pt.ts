<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Herramientas</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>toolsearch.placeholder</source>
        <translation>Pesquisar ferramentas</translation>
    </message>
    <message>
        <source>Limpiar</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Elige una herramienta para ver sus opciones.</source>
        <translation>Escolha uma ferramenta para ver as suas opções.</translation>
    </message>
    <message>
        <source>toolsearch.noResults</source>
        <translation>Nenhuma ferramenta corresponde à pesquisa.</translation>
    </message>
    <message>
        <source>Expandido</source>
        <translation>Expandido</translation>
    </message>
    <message>
        <source>Colapsado</source>
        <translation>Recolhido</translation>
    </message>
    <message>
        <source>Procesado 100% en este dispositivo — cero red</source>
        <translation>Processado 100% neste dispositivo, sem ligação à rede</translation>
    </message>
    <message>
        <source>file.removeNamed</source>
        <translation>Remover «%1»</translation>
    </message>
    <message>
        <source>Se aplicará a todas las páginas.</source>
        <translation>Será aplicado a todas as páginas.</translation>
    </message>
    <message>
        <source>tools.formUnavailable</source>
        <translation>As opções desta ferramenta não estão disponíveis nesta versão.</translation>
    </message>
    <message numerus="yes">
        <source>doc.scope.selectedPages</source>
        <translation>
            <numerusform>Será aplicado a %1 página selecionada.</numerusform>
            <numerusform>Será aplicado a %1 páginas selecionadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Este archivo nunca sale de tu Mac. La app no hace ninguna petición de red al procesarlo.</source>
        <translation>Este ficheiro nunca sai do seu computador. A aplicação não faz nenhum pedido de rede ao processá-lo.</translation>
    </message>
    <message>
        <source>¿Borrar las páginas seleccionadas?</source>
        <translation>Eliminar as páginas selecionadas?</translation>
    </message>
    <message>
        <source>toolsPanel.close</source>
        <translation>Fechar o painel de ferramentas</translation>
    </message>
</context>
</TS>
