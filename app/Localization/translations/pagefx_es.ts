<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>scalePages.currentSizes</source>
        <translation>Tamaño actual de las páginas</translation>
    </message>
    <message numerus="yes">
        <source>scalePages.mixedSizes</source>
        <translation>
            <numerusform>%1 página de tamaños distintos</numerusform>
            <numerusform>%1 páginas de tamaños distintos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>scalePages.uniformSize</source>
        <translation>
            <numerusform>%1, %2 página</numerusform>
            <numerusform>%1, las %2 páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>scalePages.landscape</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>scalePages.target</source>
        <translation>Tamaño de destino</translation>
    </message>
    <message>
        <source>scalePages.matchFirst</source>
        <translation>Como la primera página</translation>
    </message>
    <message>
        <source>scalePages.stretch</source>
        <translation>Estirar para llenar</translation>
    </message>
    <message>
        <source>scalePages.stretchHint</source>
        <translation>Sin estirar, cada página se escala por igual en ambos sentidos y se centra, conservando sus proporciones.</translation>
    </message>
    <message>
        <source>scalePages.cta</source>
        <translation>Escalar páginas</translation>
    </message>
    <message>
        <source>scalePages.processing</source>
        <translation>Escalando…</translation>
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
        <translation>Oficio</translation>
    </message>
    <message>
        <source>pageSize.tabloid</source>
        <translation>Tabloide</translation>
    </message>
    <message>
        <source>flatten.inspect</source>
        <translation>Analizar documento</translation>
    </message>
    <message>
        <source>flatten.inspecting</source>
        <translation>Analizando…</translation>
    </message>
    <message>
        <source>flatten.nothing</source>
        <translation>Este documento no tiene campos de formulario ni anotaciones que aplanar.</translation>
    </message>
    <message>
        <source>flatten.foundLegend</source>
        <translation>Encontrado en este documento</translation>
    </message>
    <message numerus="yes">
        <source>flatten.forms</source>
        <translation>
            <numerusform>%1 campo de formulario</numerusform>
            <numerusform>%1 campos de formulario</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.annotations</source>
        <translation>
            <numerusform>%1 anotación</numerusform>
            <numerusform>%1 anotaciones</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.linksKeptHint</source>
        <translation>Los enlaces se conservan y siguen funcionando después de aplanar.</translation>
    </message>
    <message>
        <source>flatten.irreversible</source>
        <translation>Una vez guardado, los campos y las anotaciones aplanados ya no se pueden editar.</translation>
    </message>
    <message>
        <source>flatten.cta</source>
        <translation>Aplanar</translation>
    </message>
    <message>
        <source>flatten.flattening</source>
        <translation>Aplanando…</translation>
    </message>
    <message>
        <source>flatten.xfaWarning</source>
        <translation>Este documento contiene un formulario XFA, que el aplanado deja sin tocar.</translation>
    </message>
    <message numerus="yes">
        <source>flatten.skippedWarning</source>
        <translation>
            <numerusform>%1 campo no tenía apariencia y no se aplanó.</numerusform>
            <numerusform>%1 campos no tenían apariencia y no se aplanaron.</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.skippedList</source>
        <translation>Sin aplanar: %1</translation>
    </message>
    <message numerus="yes">
        <source>flatten.noAppearance</source>
        <translation>
            <numerusform>Se quitó %1 anotación sin apariencia.</numerusform>
            <numerusform>Se quitaron %1 anotaciones sin apariencia.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.linksKept</source>
        <translation>
            <numerusform>Se conservó %1 enlace.</numerusform>
            <numerusform>Se conservaron %1 enlaces.</numerusform>
        </translation>
    </message>
    <message>
        <source>overlay.pickOverlay</source>
        <translation>Elegir PDF para superponer…</translation>
    </message>
    <message>
        <source>overlay.changeOverlay</source>
        <translation>Elegir otro PDF…</translation>
    </message>
    <message>
        <source>overlay.pickHint</source>
        <translation>Abre un PDF cuyas páginas se dibujan sobre este documento.</translation>
    </message>
    <message>
        <source>overlay.overlayFile</source>
        <translation>Superposición: %1</translation>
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
        <translation>En orden</translation>
    </message>
    <message>
        <source>overlay.modeRepeatHint</source>
        <translation>La primera página de la superposición se dibuja en todas las páginas.</translation>
    </message>
    <message>
        <source>overlay.modeSequentialHint</source>
        <translation>La página 1 de la superposición va sobre la página 1, la 2 sobre la 2, y así hasta el final del documento más corto.</translation>
    </message>
    <message>
        <source>overlay.position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>overlay.positionCenter</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>overlay.positionTopLeft</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>overlay.positionTopRight</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>overlay.positionBottomLeft</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>overlay.positionBottomRight</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>overlay.scaleToFit</source>
        <translation>Ajustar al tamaño de la página</translation>
    </message>
    <message>
        <source>overlay.behind</source>
        <translation>Colocar detrás del contenido</translation>
    </message>
    <message>
        <source>overlay.behindWarning</source>
        <translation>Detrás del contenido, la superposición queda oculta allí donde la página tiene un fondo opaco, como en las páginas escaneadas.</translation>
    </message>
    <message>
        <source>overlay.cta</source>
        <translation>Superponer PDF</translation>
    </message>
    <message>
        <source>overlay.processing</source>
        <translation>Superponiendo…</translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch</source>
        <translation>
            <numerusform>Solo %1 de las %2 recibió la superposición; %3.</numerusform>
            <numerusform>Solo %1 de las %2 recibieron la superposición; %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%2</source>
        <translation>
            <numerusform>%2 páginas</numerusform>
            <numerusform>%2 páginas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%3</source>
        <translation>
            <numerusform>páginas del PDF superpuesto: %3</numerusform>
            <numerusform>páginas del PDF superpuesto: %3</numerusform>
        </translation>
    </message>
</context>
</TS>
