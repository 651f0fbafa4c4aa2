<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Los grados tienen que ser múltiplo de 90.</source>
        <translation>Die Gradzahl muss ein Vielfaches von 90 sein.</translation>
    </message>
</context>
</TS>
