<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.noPdf</source>
        <translation>선택 항목에 PDF 파일이 없습니다.</translation>
    </message>
    <message>
        <source>service.needTwo</source>
        <translation>병합하려면 PDF 파일을 두 개 이상 선택하세요.</translation>
    </message>
    <message>
        <source>service.merge.unreadable</source>
        <translation>다음 파일을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>service.merge.filename</source>
        <translation>병합됨.pdf</translation>
    </message>
    <message>
        <source>service.suffix.images</source>
        <translation>-이미지</translation>
    </message>
    <message>
        <source>service.readError</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>service.error.title</source>
        <translation>일부 파일을 처리하지 못했습니다</translation>
    </message>
    <message>
        <source>service.compress.doneTitle</source>
        <translation>PDF 압축</translation>
    </message>
    <message>
        <source>service.extractText.doneTitle</source>
        <translation>텍스트 추출</translation>
    </message>
    <message>
        <source>service.pdfToImages.doneTitle</source>
        <translation>PDF를 이미지로</translation>
    </message>
    <message>
        <source>service.merge.doneTitle</source>
        <translation>PDF 병합</translation>
    </message>
    <message>
        <source>service.unreachable</source>
        <translation>요청을 전달하기 위해 Tessary에 연결할 수 없습니다: %1</translation>
    </message>
</context>
</TS>
