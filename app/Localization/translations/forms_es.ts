<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>compress.images.toggle</source>
        <translation>Reducir también la resolución de las fotos</translation>
    </message>
    <message>
        <source>compress.images.resolution</source>
        <translation>Resolución: %1 ppp</translation>
    </message>
    <message>
        <source>compress.images.hint</source>
        <translation>Las fotos con más resolución se vuelven a comprimir en JPEG. El texto y los gráficos vectoriales no cambian.</translation>
    </message>
    <message>
        <source>Comprimir PDF</source>
        <translation>Comprimir PDF</translation>
    </message>
    <message>
        <source>common.applying</source>
        <translation>Aplicando…</translation>
    </message>
    <message>
        <source>nUp.layout</source>
        <translation>Páginas por hoja</translation>
    </message>
    <message>
        <source>nUp.orientation</source>
        <translation>Orientación de la hoja</translation>
    </message>
    <message>
        <source>nUp.portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>nUp.landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>nUp.marginStepper</source>
        <translation>Margen: %1 pt</translation>
    </message>
    <message>
        <source>nUp.gutterStepper</source>
        <translation>Separación: %1 pt</translation>
    </message>
    <message>
        <source>nUp.border</source>
        <translation>Borde alrededor de cada página</translation>
    </message>
    <message>
        <source>common.rebuildWarning</source>
        <translation>El documento se reconstruye: las anotaciones, los enlaces, los campos de formulario y los marcadores de las páginas originales no se conservan.</translation>
    </message>
    <message>
        <source>nUp.cta</source>
        <translation>Colocar páginas</translation>
    </message>
    <message>
        <source>nUp.processing</source>
        <translation>Colocando…</translation>
    </message>
    <message>
        <source>stepper.decrease</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>stepper.increase</source>
        <translation>Más</translation>
    </message>
    <message numerus="yes">
        <source>nUp.layoutOption</source>
        <translation>
            <numerusform>%1 por hoja</numerusform>
            <numerusform>%1 por hoja</numerusform>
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
            <numerusform>hojas: %2</numerusform>
            <numerusform>hojas: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Ángulo</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Rotar PDF</source>
        <translation>Rotar PDF</translation>
    </message>
    <message>
        <source>Rotando…</source>
        <translation>Rotando…</translation>
    </message>
    <message>
        <source>Rectángulo en puntos PDF (72pt = 1 pulgada).</source>
        <translation>Rectángulo en puntos PDF (72pt = 1 pulgada).</translation>
    </message>
    <message>
        <source>También ajustar /MediaBox</source>
        <translation>También ajustar /MediaBox</translation>
    </message>
    <message>
        <source>Recortar PDF</source>
        <translation>Recortar PDF</translation>
    </message>
    <message>
        <source>Recortando…</source>
        <translation>Recortando…</translation>
    </message>
    <message>
        <source>common.percent</source>
        <translation>%1 %%</translation>
    </message>
    <message>
        <source>files.unreadable</source>
        <translation>No se pudieron leer: %1</translation>
    </message>
    <message>
        <source>watermark.opacityLabel</source>
        <translation>Opacidad: %1</translation>
    </message>
    <message>
        <source>overlay.opacityLabel</source>
        <translation>Opacidad: %1</translation>
    </message>
</context>
</TS>
