<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Amarillo</source>
        <translation>노란색</translation>
    </message>
    <message>
        <source>annotate.selected.hint</source>
        <translation>주석이 선택되었습니다. 끌어서 옮기거나 Delete 키를 눌러 삭제하세요.</translation>
    </message>
    <message>
        <source>Anotación eliminada.</source>
        <translation>주석을 삭제했습니다.</translation>
    </message>
    <message>
        <source>Anotación movida.</source>
        <translation>주석을 옮겼습니다.</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>파란색</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Dibujar</source>
        <translation>그리기</translation>
    </message>
    <message>
        <source>Hecho</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>link.open.confirm</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>link.open.message</source>
        <translation>기본 앱에서 다음 링크를 엽니다: %1</translation>
    </message>
    <message>
        <source>link.open.title</source>
        <translation>링크를 여시겠습니까?</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Nueva nota</source>
        <translation>새 메모</translation>
    </message>
    <message>
        <source>Resaltar</source>
        <translation>강조</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>빨간색</translation>
    </message>
    <message>
        <source>Rosa</source>
        <translation>분홍색</translation>
    </message>
    <message>
        <source>Salir del modo anotación</source>
        <translation>주석 모드 종료</translation>
    </message>
    <message>
        <source>search.counter</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>search.findNext</source>
        <translation>다음 결과</translation>
    </message>
    <message>
        <source>search.findPrevious</source>
        <translation>이전 결과</translation>
    </message>
    <message>
        <source>search.noResults</source>
        <translation>결과 없음</translation>
    </message>
    <message>
        <source>search.placeholder</source>
        <translation>문서에서 검색</translation>
    </message>
    <message>
        <source>Subrayar</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Tachar</source>
        <translation>취소선</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>초록색</translation>
    </message>
    <message>
        <source>viewer.pagesArea</source>
        <translation>문서 페이지</translation>
    </message>
    <message numerus="yes">
        <source>search.searching</source>
        <translation>
            <numerusform>검색 중… %1개 찾음</numerusform>
        </translation>
    </message>
    <message>
        <source>viewer.pageUndrawable</source>
        <translation>이 페이지는 표시할 수 없습니다. 그리려면 한 페이지에 허용된 것보다 많은 메모리가 필요합니다.</translation>
    </message>
</context>
</TS>
