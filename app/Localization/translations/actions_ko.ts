<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Los grados tienen que ser múltiplo de 90.</source>
        <translation>각도는 90의 배수여야 합니다.</translation>
    </message>
</context>
</TS>
