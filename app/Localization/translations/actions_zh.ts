<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Los grados tienen que ser múltiplo de 90.</source>
        <translation>角度必须是 90 的倍数。</translation>
    </message>
</context>
</TS>
