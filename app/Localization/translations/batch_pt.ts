<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.suffix.compressed</source>
        <translation>-comprimido</translation>
    </message>
    <message>
        <source>suffix.rotated</source>
        <translation>-rodado</translation>
    </message>
    <message>
        <source>suffix.noMetadata</source>
        <translation>-sem-metadados</translation>
    </message>
    <message>
        <source>suffix.watermark</source>
        <translation>-marca-de-água</translation>
    </message>
    <message>
        <source>suffix.numbered</source>
        <translation>-numerado</translation>
    </message>
    <message>
        <source>suffix.protected</source>
        <translation>-protegido</translation>
    </message>
    <message>
        <source>suffix.sanitized</source>
        <translation>-limpo</translation>
    </message>
    <message>
        <source>suffix.noAnnotations</source>
        <translation>-sem-anotações</translation>
    </message>
    <message>
        <source>suffix.flattened</source>
        <translation>-achatado</translation>
    </message>
    <message>
        <source>suffix.nUp</source>
        <translation>-n-por-folha</translation>
    </message>
    <message>
        <source>suffix.resized</source>
        <translation>-redimensionado</translation>
    </message>
    <message>
        <source>suffix.processed</source>
        <translation>-processado</translation>
    </message>
    <message>
        <source>preset.untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>batch.missingPassword</source>
        <translation>Falta a palavra-passe para proteger o PDF.</translation>
    </message>
    <message>
        <source>batch.stepAfterProtect</source>
        <translation>Nenhum passo pode vir depois de proteger: o PDF já está encriptado. Coloque a proteção em último lugar.</translation>
    </message>
    <message>
        <source>batch.notRegularFile</source>
        <translation>Não é um ficheiro normal.</translation>
    </message>
    <message>
        <source>batch.chooseFolder</source>
        <translation>Escolha a pasta para os resultados.</translation>
    </message>
</context>
</TS>
