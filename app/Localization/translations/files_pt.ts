<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>file.readFailed</source>
        <translation>Não foi possível ler “%1”: %2</translation>
    </message>
    <message>
        <source>file.writeFailed</source>
        <translation>Não foi possível gravar “%1”: %2</translation>
    </message>
    <message>
        <source>file.writeFailedIn</source>
        <translation>Não foi possível gravar na pasta “%1”: %2</translation>
    </message>
    <message>
        <source>file.failed</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>file.error.permission</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>file.error.notFound</source>
        <translation>o arquivo ou a pasta não existe</translation>
    </message>
    <message>
        <source>file.error.notFolder</source>
        <translation>uma parte do caminho não é uma pasta</translation>
    </message>
    <message>
        <source>file.error.isFolder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>file.error.noSpace</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>file.error.readOnly</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>file.error.nameTooLong</source>
        <translation>o nome é longo demais</translation>
    </message>
    <message>
        <source>file.error.noFreeName</source>
        <translation>todos os nomes livres estão ocupados</translation>
    </message>
    <message>
        <source>file.error.linkLoop</source>
        <translation>links simbólicos demais</translation>
    </message>
    <message>
        <source>file.error.io</source>
        <translation>o disco informou um erro de leitura ou gravação</translation>
    </message>
    <message>
        <source>file.error.notRestored</source>
        <translation>%1, e não foi possível restaurar o conteúdo anterior (%2): o arquivo pode estar incompleto</translation>
    </message>
    <message>
        <source>file.error.other</source>
        <translation>erro do sistema %1</translation>
    </message>
</context>
</TS>
