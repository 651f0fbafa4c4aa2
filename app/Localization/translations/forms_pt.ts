<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>compress.images.toggle</source>
        <translation>Reduzir também a resolução das fotos</translation>
    </message>
    <message>
        <source>compress.images.resolution</source>
        <translation>Resolução: %1 ppp</translation>
    </message>
    <message>
        <source>compress.images.hint</source>
        <translation>As fotos com resolução maior são recomprimidas em JPEG. O texto e os gráficos vetoriais não mudam.</translation>
    </message>
    <message>
        <source>Comprimir PDF</source>
        <translation>Comprimir PDF</translation>
    </message>
    <message>
        <source>common.applying</source>
        <translation>A aplicar…</translation>
    </message>
    <message>
        <source>nUp.layout</source>
        <translation>Páginas por folha</translation>
    </message>
    <message>
        <source>nUp.orientation</source>
        <translation>Orientação da folha</translation>
    </message>
    <message>
        <source>nUp.portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>nUp.landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>nUp.marginStepper</source>
        <translation>Margem: %1 pt</translation>
    </message>
    <message>
        <source>nUp.gutterStepper</source>
        <translation>Espaçamento: %1 pt</translation>
    </message>
    <message>
        <source>nUp.border</source>
        <translation>Contorno à volta de cada página</translation>
    </message>
    <message>
        <source>common.rebuildWarning</source>
        <translation>O documento é reconstruído: as anotações, as ligações, os campos de formulário e os marcadores das páginas originais não são mantidos.</translation>
    </message>
    <message>
        <source>nUp.cta</source>
        <translation>Dispor páginas</translation>
    </message>
    <message>
        <source>nUp.processing</source>
        <translation>A dispor…</translation>
    </message>
    <message>
        <source>stepper.decrease</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>stepper.increase</source>
        <translation>Mais</translation>
    </message>
    <message numerus="yes">
        <source>nUp.layoutOption</source>
        <translation>
            <numerusform>%1 por folha</numerusform>
            <numerusform>%1 por folha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview</source>
        <translation>
            <numerusform>%1 página → %2</numerusform>
            <numerusform>%1 páginas → %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview/%2</source>
        <translation>
            <numerusform>%2 folha</numerusform>
            <numerusform>%2 folhas</numerusform>
        </translation>
    </message>
    <message>
        <source>Ángulo</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Rotar PDF</source>
        <translation>Rodar PDF</translation>
    </message>
    <message>
        <source>Rotando…</source>
        <translation>A rodar…</translation>
    </message>
    <message>
        <source>Rectángulo en puntos PDF (72pt = 1 pulgada).</source>
        <translation>Retângulo em pontos PDF (72 pt = 1 polegada).</translation>
    </message>
    <message>
        <source>También ajustar /MediaBox</source>
        <translation>Ajustar também a /MediaBox</translation>
    </message>
    <message>
        <source>Recortar PDF</source>
        <translation>Recortar PDF</translation>
    </message>
    <message>
        <source>Recortando…</source>
        <translation>A recortar…</translation>
    </message>
    <message>
        <source>common.percent</source>
        <translation>%1%%</translation>
    </message>
    <message>
        <source>files.unreadable</source>
        <translation>Não foi possível ler: %1</translation>
    </message>
    <message>
        <source>watermark.opacityLabel</source>
        <translation>Opacidade: %1</translation>
    </message>
    <message>
        <source>overlay.opacityLabel</source>
        <translation>Opacidade: %1</translation>
    </message>
</context>
</TS>
