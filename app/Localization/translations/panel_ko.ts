<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Herramientas</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>toolsearch.placeholder</source>
        <translation>도구 검색</translation>
    </message>
    <message>
        <source>Limpiar</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Elige una herramienta para ver sus opciones.</source>
        <translation>도구를 선택하면 옵션이 표시됩니다.</translation>
    </message>
    <message>
        <source>toolsearch.noResults</source>
        <translation>검색과 일치하는 도구가 없습니다.</translation>
    </message>
    <message>
        <source>Expandido</source>
        <translation>펼침</translation>
    </message>
    <message>
        <source>Colapsado</source>
        <translation>접힘</translation>
    </message>
    <message>
        <source>Procesado 100% en este dispositivo — cero red</source>
        <translation>100% 이 기기에서 처리 — 네트워크 사용 없음</translation>
    </message>
    <message>
        <source>file.removeNamed</source>
        <translation>‘%1’ 제거</translation>
    </message>
    <message>
        <source>Se aplicará a todas las páginas.</source>
        <translation>모든 페이지에 적용됩니다.</translation>
    </message>
    <message>
        <source>tools.formUnavailable</source>
        <translation>이 버전에서는 이 도구의 옵션을 사용할 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>doc.scope.selectedPages</source>
        <translation>
            <numerusform>선택한 %1페이지에 적용됩니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Este archivo nunca sale de tu Mac. La app no hace ninguna petición de red al procesarlo.</source>
        <translation>이 파일은 컴퓨터 밖으로 나가지 않습니다. 처리하는 동안 앱은 네트워크 요청을 하지 않습니다.</translation>
    </message>
    <message>
        <source>¿Borrar las páginas seleccionadas?</source>
        <translation>선택한 페이지를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>toolsPanel.close</source>
        <translation>도구 패널 닫기</translation>
    </message>
</context>
</TS>
