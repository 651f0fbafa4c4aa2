<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Aceptar</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Anotación editada.</source>
        <translation>주석을 편집했습니다.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>그림을 추가했습니다.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>메모 편집</translation>
    </message>
    <message>
        <source>engine.error.encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.invalidArgument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.parse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.wrongPassword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escribe el texto…</source>
        <translation>텍스트를 입력하세요…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>메모를 입력하세요…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>메모를 추가했습니다.</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>강조 표시를 적용했습니다.</translation>
    </message>
    <message>
        <source>save.failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>search.matchCount</source>
        <translation type="unfinished"><numerusform></numerusform></translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speak.noText</source>
        <translation>읽을 텍스트가 없습니다.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>소리 내어 읽는 중입니다.</translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>밑줄을 적용했습니다.</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>취소선을 적용했습니다.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>텍스트를 추가했습니다.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>자유 텍스트</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>취소</translation>
    </message>
</context>
</TS>
