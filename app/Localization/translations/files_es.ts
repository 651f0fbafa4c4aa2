<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>file.readFailed</source>
        <translation>No se pudo leer «%1»: %2</translation>
    </message>
    <message>
        <source>file.writeFailed</source>
        <translation>No se pudo escribir «%1»: %2</translation>
    </message>
    <message>
        <source>file.writeFailedIn</source>
        <translation>No se pudo escribir en la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>file.failed</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>file.error.permission</source>
        <translation>no hay permiso</translation>
    </message>
    <message>
        <source>file.error.notFound</source>
        <translation>el archivo o la carpeta no existe</translation>
    </message>
    <message>
        <source>file.error.notFolder</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>file.error.isFolder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>file.error.noSpace</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>file.error.readOnly</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>file.error.nameTooLong</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>file.error.noFreeName</source>
        <translation>todos los nombres libres están ocupados</translation>
    </message>
    <message>
        <source>file.error.linkLoop</source>
        <translation>demasiados enlaces simbólicos</translation>
    </message>
    <message>
        <source>file.error.io</source>
        <translation>el disco informó de un error de lectura o escritura</translation>
    </message>
    <message>
        <source>file.error.notRestored</source>
        <translation>%1, y no se pudo devolver su contenido anterior (%2): el archivo puede estar incompleto</translation>
    </message>
    <message>
        <source>file.error.other</source>
        <translation>error del sistema %1</translation>
    </message>
</context>
</TS>
