<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>direct.updates.title</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>direct.updates.automatic</source>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message>
        <source>direct.updates.checkNow</source>
        <translation>지금 확인</translation>
    </message>
    <message>
        <source>direct.updates.check</source>
        <translation>업데이트 확인…</translation>
    </message>
</context>
</TS>
