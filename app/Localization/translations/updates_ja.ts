<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>direct.updates.title</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>direct.updates.automatic</source>
        <translation>アップデートを自動で確認</translation>
    </message>
    <message>
        <source>direct.updates.checkNow</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>direct.updates.check</source>
        <translation>アップデートを確認…</translation>
    </message>
</context>
</TS>
