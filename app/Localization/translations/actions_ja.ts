<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Los grados tienen que ser múltiplo de 90.</source>
        <translation>角度は 90 の倍数にしてください。</translation>
    </message>
</context>
</TS>
