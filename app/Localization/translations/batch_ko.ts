<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.suffix.compressed</source>
        <translation>-압축</translation>
    </message>
    <message>
        <source>suffix.rotated</source>
        <translation>-회전</translation>
    </message>
    <message>
        <source>suffix.noMetadata</source>
        <translation>-메타데이터없음</translation>
    </message>
    <message>
        <source>suffix.watermark</source>
        <translation>-워터마크</translation>
    </message>
    <message>
        <source>suffix.numbered</source>
        <translation>-번호</translation>
    </message>
    <message>
        <source>suffix.protected</source>
        <translation>-보호됨</translation>
    </message>
    <message>
        <source>suffix.sanitized</source>
        <translation>-정리됨</translation>
    </message>
    <message>
        <source>suffix.noAnnotations</source>
        <translation>-주석없음</translation>
    </message>
    <message>
        <source>suffix.flattened</source>
        <translation>-평탄화</translation>
    </message>
    <message>
        <source>suffix.nUp</source>
        <translation>-모아찍기</translation>
    </message>
    <message>
        <source>suffix.resized</source>
        <translation>-크기조정</translation>
    </message>
    <message>
        <source>suffix.processed</source>
        <translation>-처리됨</translation>
    </message>
    <message>
        <source>preset.untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>batch.missingPassword</source>
        <translation>PDF를 보호할 암호가 없습니다.</translation>
    </message>
    <message>
        <source>batch.stepAfterProtect</source>
        <translation>보호 뒤에는 다른 단계를 실행할 수 없습니다. PDF가 이미 암호화되어 있습니다. 보호를 마지막에 두세요.</translation>
    </message>
    <message>
        <source>batch.notRegularFile</source>
        <translation>일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>batch.chooseFolder</source>
        <translation>결과를 저장할 폴더를 선택하세요.</translation>
    </message>
</context>
</TS>
