<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Añadir PDF(s)…</source>
        <translation>PDF 추가…</translation>
    </message>
    <message>
        <source>Abre un selector de ficheros y los une al documento abierto (o crea uno nuevo si no hay ninguno).</source>
        <translation>파일 선택기를 열어 선택한 파일을 열린 문서에 병합합니다(열린 문서가 없으면 새 문서를 만듭니다).</translation>
    </message>
    <message>
        <source>Extraer páginas seleccionadas</source>
        <translation>선택한 페이지 추출</translation>
    </message>
    <message>
        <source>Exporta las páginas marcadas en el rail de miniaturas a un PDF nuevo.</source>
        <translation>썸네일 막대에서 선택한 페이지를 새 PDF로 내보냅니다.</translation>
    </message>
    <message>
        <source>Borrar páginas seleccionadas</source>
        <translation>선택한 페이지 삭제</translation>
    </message>
    <message>
        <source>Elimina del documento abierto las páginas marcadas en el rail de miniaturas.</source>
        <translation>썸네일 막대에서 선택한 페이지를 열린 문서에서 제거합니다.</translation>
    </message>
    <message>
        <source>reorder.dragHint</source>
        <translation>사이드바의 썸네일을 끌어서 페이지 순서를 바꾸세요.</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>bookmarks.removeEntry</source>
        <translation>책갈피 제거</translation>
    </message>
    <message>
        <source>+ Añadir marcador</source>
        <translation>+ 책갈피 추가</translation>
    </message>
    <message numerus="yes">
        <source>bookmarks.invalidPages</source>
        <translation>
            <numerusform>책갈피 %1개의 페이지가 잘못되었거나 제목이 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Añadir marcadores</source>
        <translation>책갈피 추가</translation>
    </message>
    <message>
        <source>Añadiendo…</source>
        <translation>추가 중…</translation>
    </message>
    <message>
        <source>Capítulo 1</source>
        <translation>1장</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>새 항목</translation>
    </message>
</context>
</TS>
