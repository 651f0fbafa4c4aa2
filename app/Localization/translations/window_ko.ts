<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Activar modo lectura</source>
        <translation>읽기 모드 켜기</translation>
    </message>
    <message>
        <source>Ajustar a la ventana</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>Anotar</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Anotar el documento</source>
        <translation>문서에 주석 달기</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Guardar como…</source>
        <translation>다른 이름으로 저장…</translation>
    </message>
    <message>
        <source>Imprimir el documento</source>
        <translation>문서 인쇄</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>인쇄…</translation>
    </message>
    <message>
        <source>Modo lectura</source>
        <translation>읽기 모드</translation>
    </message>
    <message>
        <source>Mostrar panel de herramientas</source>
        <translation>도구 패널 보기</translation>
    </message>
    <message>
        <source>Ocultar panel de herramientas</source>
        <translation>도구 패널 숨기기</translation>
    </message>
    <message>
        <source>Procesando…</source>
        <translation>처리 중…</translation>
    </message>
    <message>
        <source>Salir del modo lectura</source>
        <translation>읽기 모드 종료</translation>
    </message>
    <message>
        <source>tab.tearOff.done</source>
        <translation>탭을 새 창으로 옮겼습니다.</translation>
    </message>
    <message>
        <source>tools.togglePanel.hint</source>
        <translation>문서 오른쪽의 도구를 보이거나 숨깁니다.</translation>
    </message>
    <message>
        <source>view.fitWidth</source>
        <translation>너비에 맞추기</translation>
    </message>
    <message>
        <source>view.zoomIn</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>view.zoomOut</source>
        <translation>축소</translation>
    </message>
</context>
</TS>
