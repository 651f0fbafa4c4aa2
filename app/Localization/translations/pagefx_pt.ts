<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>scalePages.currentSizes</source>
        <translation>Tamanho atual das páginas</translation>
    </message>
    <message numerus="yes">
        <source>scalePages.mixedSizes</source>
        <translation>
            <numerusform>%1 página de tamanhos diferentes</numerusform>
            <numerusform>%1 páginas de tamanhos diferentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>scalePages.uniformSize</source>
        <translation>
            <numerusform>%1, %2 página</numerusform>
            <numerusform>%1, as %2 páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>scalePages.landscape</source>
        <translation>paisagem</translation>
    </message>
    <message>
        <source>scalePages.target</source>
        <translation>Tamanho de destino</translation>
    </message>
    <message>
        <source>scalePages.matchFirst</source>
        <translation>Igual à primeira página</translation>
    </message>
    <message>
        <source>scalePages.stretch</source>
        <translation>Esticar para preencher</translation>
    </message>
    <message>
        <source>scalePages.stretchHint</source>
        <translation>Sem esticar, cada página é redimensionada por igual e centrada, mantendo as proporções.</translation>
    </message>
    <message>
        <source>scalePages.cta</source>
        <translation>Redimensionar páginas</translation>
    </message>
    <message>
        <source>scalePages.processing</source>
        <translation>A redimensionar…</translation>
    </message>
    <message>
        <source>pageSize.a4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>pageSize.a3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>pageSize.a5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>pageSize.letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>pageSize.legal</source>
        <translation>Ofício</translation>
    </message>
    <message>
        <source>pageSize.tabloid</source>
        <translation>Tabloide</translation>
    </message>
    <message>
        <source>flatten.inspect</source>
        <translation>Analisar documento</translation>
    </message>
    <message>
        <source>flatten.inspecting</source>
        <translation>A analisar…</translation>
    </message>
    <message>
        <source>flatten.nothing</source>
        <translation>Este documento não tem campos de formulário nem anotações para achatar.</translation>
    </message>
    <message>
        <source>flatten.foundLegend</source>
        <translation>Encontrado neste documento</translation>
    </message>
    <message numerus="yes">
        <source>flatten.forms</source>
        <translation>
            <numerusform>%1 campo de formulário</numerusform>
            <numerusform>%1 campos de formulário</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.annotations</source>
        <translation>
            <numerusform>%1 anotação</numerusform>
            <numerusform>%1 anotações</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.linksKeptHint</source>
        <translation>As ligações são mantidas e continuam a funcionar depois de achatar.</translation>
    </message>
    <message>
        <source>flatten.irreversible</source>
        <translation>Depois de guardar, os campos e as anotações achatados já não podem ser editados.</translation>
    </message>
    <message>
        <source>flatten.cta</source>
        <translation>Achatar</translation>
    </message>
    <message>
        <source>flatten.flattening</source>
        <translation>A achatar…</translation>
    </message>
    <message>
        <source>flatten.xfaWarning</source>
        <translation>Este documento contém um formulário XFA, que o achatamento deixa intacto.</translation>
    </message>
    <message numerus="yes">
        <source>flatten.skippedWarning</source>
        <translation>
            <numerusform>%1 campo não tinha aparência e não foi achatado.</numerusform>
            <numerusform>%1 campos não tinham aparência e não foram achatados.</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.skippedList</source>
        <translation>Não achatados: %1</translation>
    </message>
    <message numerus="yes">
        <source>flatten.noAppearance</source>
        <translation>
            <numerusform>Foi removida %1 anotação sem aparência.</numerusform>
            <numerusform>Foram removidas %1 anotações sem aparência.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.linksKept</source>
        <translation>
            <numerusform>Foi mantida %1 ligação.</numerusform>
            <numerusform>Foram mantidas %1 ligações.</numerusform>
        </translation>
    </message>
    <message>
        <source>overlay.pickOverlay</source>
        <translation>Escolher PDF para sobrepor…</translation>
    </message>
    <message>
        <source>overlay.changeOverlay</source>
        <translation>Escolher outro PDF…</translation>
    </message>
    <message>
        <source>overlay.pickHint</source>
        <translation>Abre um PDF cujas páginas são desenhadas sobre este documento.</translation>
    </message>
    <message>
        <source>overlay.overlayFile</source>
        <translation>Sobreposição: %1</translation>
    </message>
    <message>
        <source>overlay.mode</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>overlay.modeRepeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>overlay.modeSequential</source>
        <translation>Em ordem</translation>
    </message>
    <message>
        <source>overlay.modeRepeatHint</source>
        <translation>A primeira página da sobreposição é desenhada em todas as páginas.</translation>
    </message>
    <message>
        <source>overlay.modeSequentialHint</source>
        <translation>A página 1 da sobreposição vai para a página 1, a 2 para a 2, e assim por diante até ao fim do documento mais curto.</translation>
    </message>
    <message>
        <source>overlay.position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>overlay.positionCenter</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>overlay.positionTopLeft</source>
        <translation>Em cima à esquerda</translation>
    </message>
    <message>
        <source>overlay.positionTopRight</source>
        <translation>Em cima à direita</translation>
    </message>
    <message>
        <source>overlay.positionBottomLeft</source>
        <translation>Em baixo à esquerda</translation>
    </message>
    <message>
        <source>overlay.positionBottomRight</source>
        <translation>Em baixo à direita</translation>
    </message>
    <message>
        <source>overlay.scaleToFit</source>
        <translation>Ajustar à página</translation>
    </message>
    <message>
        <source>overlay.behind</source>
        <translation>Colocar atrás do conteúdo</translation>
    </message>
    <message>
        <source>overlay.behindWarning</source>
        <translation>Atrás do conteúdo, a sobreposição fica oculta onde a página tem um fundo opaco, como nas páginas digitalizadas.</translation>
    </message>
    <message>
        <source>overlay.cta</source>
        <translation>Sobrepor PDF</translation>
    </message>
    <message>
        <source>overlay.processing</source>
        <translation>A sobrepor…</translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch</source>
        <translation>
            <numerusform>Só %1 das %2 recebeu a sobreposição; %3.</numerusform>
            <numerusform>Só %1 das %2 receberam a sobreposição; %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%2</source>
        <translation>
            <numerusform>%2 página</numerusform>
            <numerusform>%2 páginas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%3</source>
        <translation>
            <numerusform>o PDF sobreposto tem %3 página</numerusform>
            <numerusform>o PDF sobreposto tem %3 páginas</numerusform>
        </translation>
    </message>
</context>
</TS>
