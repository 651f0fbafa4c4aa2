<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>scalePages.currentSizes</source>
        <translation>현재 페이지 크기</translation>
    </message>
    <message numerus="yes">
        <source>scalePages.mixedSizes</source>
        <translation>
            <numerusform>크기가 서로 다른 %1페이지</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>scalePages.uniformSize</source>
        <translation>
            <numerusform>%1, 전체 %2페이지</numerusform>
        </translation>
    </message>
    <message>
        <source>scalePages.landscape</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>scalePages.target</source>
        <translation>목표 크기</translation>
    </message>
    <message>
        <source>scalePages.matchFirst</source>
        <translation>첫 페이지와 같게</translation>
    </message>
    <message>
        <source>scalePages.stretch</source>
        <translation>늘려서 채우기</translation>
    </message>
    <message>
        <source>scalePages.stretchHint</source>
        <translation>늘리지 않으면 각 페이지는 비율을 유지한 채 균일하게 조정되어 가운데에 놓입니다.</translation>
    </message>
    <message>
        <source>scalePages.cta</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>scalePages.processing</source>
        <translation>크기 조정 중…</translation>
    </message>
    <message>
        <source>pageSize.a4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>pageSize.a3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>pageSize.a5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>pageSize.letter</source>
        <translation>레터</translation>
    </message>
    <message>
        <source>pageSize.legal</source>
        <translation>리갈</translation>
    </message>
    <message>
        <source>pageSize.tabloid</source>
        <translation>타블로이드</translation>
    </message>
    <message>
        <source>flatten.inspect</source>
        <translation>문서 분석</translation>
    </message>
    <message>
        <source>flatten.inspecting</source>
        <translation>분석 중…</translation>
    </message>
    <message>
        <source>flatten.nothing</source>
        <translation>이 문서에는 평탄화할 양식 필드나 주석이 없습니다.</translation>
    </message>
    <message>
        <source>flatten.foundLegend</source>
        <translation>이 문서에서 찾은 항목</translation>
    </message>
    <message numerus="yes">
        <source>flatten.forms</source>
        <translation>
            <numerusform>양식 필드 %1개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.annotations</source>
        <translation>
            <numerusform>주석 %1개</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.linksKeptHint</source>
        <translation>링크는 유지되며 평탄화 후에도 작동합니다.</translation>
    </message>
    <message>
        <source>flatten.irreversible</source>
        <translation>저장하면 평탄화한 필드와 주석은 더 이상 편집할 수 없습니다.</translation>
    </message>
    <message>
        <source>flatten.cta</source>
        <translation>평탄화</translation>
    </message>
    <message>
        <source>flatten.flattening</source>
        <translation>평탄화 중…</translation>
    </message>
    <message>
        <source>flatten.xfaWarning</source>
        <translation>이 문서에는 XFA 양식이 있으며, 평탄화해도 그대로 남습니다.</translation>
    </message>
    <message numerus="yes">
        <source>flatten.skippedWarning</source>
        <translation>
            <numerusform>필드 %1개는 모양이 없어 평탄화하지 않았습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.skippedList</source>
        <translation>평탄화하지 않은 필드: %1</translation>
    </message>
    <message numerus="yes">
        <source>flatten.noAppearance</source>
        <translation>
            <numerusform>모양이 없는 주석 %1개를 제거했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.linksKept</source>
        <translation>
            <numerusform>링크 %1개를 유지했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>overlay.pickOverlay</source>
        <translation>겹칠 PDF 선택…</translation>
    </message>
    <message>
        <source>overlay.changeOverlay</source>
        <translation>다른 PDF 선택…</translation>
    </message>
    <message>
        <source>overlay.pickHint</source>
        <translation>이 문서 위에 그릴 페이지가 있는 PDF를 엽니다.</translation>
    </message>
    <message>
        <source>overlay.overlayFile</source>
        <translation>겹칠 PDF: %1</translation>
    </message>
    <message>
        <source>overlay.mode</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>overlay.modeRepeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>overlay.modeSequential</source>
        <translation>순서대로</translation>
    </message>
    <message>
        <source>overlay.modeRepeatHint</source>
        <translation>겹칠 PDF의 첫 페이지를 모든 페이지에 그립니다.</translation>
    </message>
    <message>
        <source>overlay.modeSequentialHint</source>
        <translation>겹칠 PDF의 1페이지는 1페이지에, 2페이지는 2페이지에, 이런 식으로 짧은 문서가 끝날 때까지 겹칩니다.</translation>
    </message>
    <message>
        <source>overlay.position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>overlay.positionCenter</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>overlay.positionTopLeft</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>overlay.positionTopRight</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>overlay.positionBottomLeft</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>overlay.positionBottomRight</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>overlay.scaleToFit</source>
        <translation>페이지에 맞추기</translation>
    </message>
    <message>
        <source>overlay.behind</source>
        <translation>내용 뒤에 놓기</translation>
    </message>
    <message>
        <source>overlay.behindWarning</source>
        <translation>내용 뒤에 두면 스캔한 페이지처럼 배경이 불투명한 곳에서는 겹친 내용이 가려집니다.</translation>
    </message>
    <message>
        <source>overlay.cta</source>
        <translation>PDF 겹치기</translation>
    </message>
    <message>
        <source>overlay.processing</source>
        <translation>오버레이 적용 중…</translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch</source>
        <translation>
            <numerusform>%2 중 %1페이지에만 겹쳤습니다. %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%2</source>
        <translation>
            <numerusform>%2페이지</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%3</source>
        <translation>
            <numerusform>겹칠 PDF는 %3페이지입니다</numerusform>
        </translation>
    </message>
</context>
</TS>
