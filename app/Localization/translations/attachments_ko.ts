<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message numerus="yes">
        <source>attachments.foundLegend</source>
        <translation>
            <numerusform>첨부 파일 %1개</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.notEncryptedWarning</source>
        <translation>첨부 파일은 암호화되지 않습니다. PDF를 여는 사람은 누구나 꺼낼 수 있습니다.</translation>
    </message>
    <message>
        <source>attachments.none</source>
        <translation>이 PDF에는 첨부 파일이 없습니다.</translation>
    </message>
    <message>
        <source>attachments.extract</source>
        <translation>꺼내기</translation>
    </message>
    <message>
        <source>attachments.extractNamed</source>
        <translation>‘%1’ 꺼내기</translation>
    </message>
    <message>
        <source>attachments.sourceNames</source>
        <translation>문서 첨부 파일</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotation</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotationPage</source>
        <translation>%1페이지의 주석</translation>
    </message>
    <message>
        <source>attachments.attachedAs</source>
        <translation>첨부된 이름: %1</translation>
    </message>
    <message numerus="yes">
        <source>attachments.keptCount</source>
        <translation>
            <numerusform>기존 첨부 파일 %1개 유지</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removedList</source>
        <translation>제거됨: %1</translation>
    </message>
    <message>
        <source>attachments.removedBytes</source>
        <translation>파일이 %1 작아졌습니다.</translation>
    </message>
    <message>
        <source>attachments.grewBytes</source>
        <translation>다시 쓰면서 파일이 %1 커졌습니다.</translation>
    </message>
    <message>
        <source>attachments.nothingRemoved</source>
        <translation>제거된 항목이 없습니다. 첨부 파일과 일치하는 이름이 없습니다.</translation>
    </message>
    <message>
        <source>attachments.notFound</source>
        <translation>찾을 수 없음: %1</translation>
    </message>
    <message>
        <source>attachments.add</source>
        <translation>파일 첨부…</translation>
    </message>
    <message>
        <source>attachments.adding</source>
        <translation>첨부 중…</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removeSelected</source>
        <translation>
            <numerusform>선택한 %1개 제거</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removing</source>
        <translation>제거 중…</translation>
    </message>
    <message>
        <source>attachments.limitsHint</source>
        <translation>한 번에 최대 20개 파일, 합계 52.4MB까지.</translation>
    </message>
    <message>
        <source>attachments.keyboardHint</source>
        <translation>Space로 첨부 파일을 선택하고 Enter로 꺼냅니다.</translation>
    </message>
</context>
</TS>
