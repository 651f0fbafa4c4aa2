<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Los grados tienen que ser múltiplo de 90.</source>
        <translation>The degrees must be a multiple of 90.</translation>
    </message>
</context>
</TS>
