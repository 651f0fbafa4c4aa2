<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Abrir un PDF</source>
        <translation>PDF 열기</translation>
    </message>
    <message>
        <source>Aplicar orden</source>
        <translation>순서 적용</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Deshacer el último cambio</source>
        <translation>마지막 변경 실행 취소</translation>
    </message>
    <message numerus="yes">
        <source>doc.selection.count</source>
        <translation>
            <numerusform>%1페이지 선택됨</numerusform>
        </translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>outline.empty</source>
        <translation>이 문서에는 목차가 없습니다.</translation>
    </message>
    <message>
        <source>page.indicator</source>
        <translation>%1 / %2페이지</translation>
    </message>
    <message>
        <source>Quitar selección</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>rail.mode</source>
        <translation>사이드바 내용</translation>
    </message>
    <message>
        <source>rail.moved</source>
        <translation>%1페이지를 %2번째 위치로 옮겼습니다</translation>
    </message>
    <message>
        <source>rail.moveDown</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>rail.moveToEnd</source>
        <translation>끝으로 이동</translation>
    </message>
    <message>
        <source>rail.moveToStart</source>
        <translation>처음으로 이동</translation>
    </message>
    <message>
        <source>rail.moveUp</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>rail.outline</source>
        <translation>목차</translation>
    </message>
    <message>
        <source>rail.pageLabel</source>
        <translation>%2페이지 중 %1페이지</translation>
    </message>
    <message>
        <source>rail.thumbnails</source>
        <translation>썸네일</translation>
    </message>
    <message>
        <source>tab.a11y.active</source>
        <translation>활성 탭</translation>
    </message>
    <message>
        <source>tab.a11y.modified</source>
        <translation>저장되지 않은 변경 사항</translation>
    </message>
    <message>
        <source>tab.all</source>
        <translation>모든 탭</translation>
    </message>
    <message>
        <source>tab.list</source>
        <translation>열린 문서</translation>
    </message>
    <message>
        <source>tab.close</source>
        <translation>탭 닫기</translation>
    </message>
    <message>
        <source>tab.close.named</source>
        <translation>%1 닫기</translation>
    </message>
    <message>
        <source>tab.new</source>
        <translation>새 탭</translation>
    </message>
    <message>
        <source>tab.tearOff</source>
        <translation>새 창으로 이동</translation>
    </message>
    <message>
        <source>view.goToPage</source>
        <translation>페이지로 이동</translation>
    </message>
    <message>
        <source>view.zoomField.hint</source>
        <translation>확대/축소 비율: 값을 입력하고 Enter 키를 누르세요</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>홈으로 돌아가기</translation>
    </message>
    <message>
        <source>rail.pageList</source>
        <translation>페이지 미리보기</translation>
    </message>
</context>
</TS>
