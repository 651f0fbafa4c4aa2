<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>compress.images.toggle</source>
        <translation>사진 해상도도 낮추기</translation>
    </message>
    <message>
        <source>compress.images.resolution</source>
        <translation>해상도: %1dpi</translation>
    </message>
    <message>
        <source>compress.images.hint</source>
        <translation>해상도가 더 높은 사진은 JPEG로 다시 압축됩니다. 텍스트와 벡터 그래픽은 그대로입니다.</translation>
    </message>
    <message>
        <source>Comprimir PDF</source>
        <translation>PDF 압축</translation>
    </message>
    <message>
        <source>common.applying</source>
        <translation>적용 중…</translation>
    </message>
    <message>
        <source>nUp.layout</source>
        <translation>용지당 페이지</translation>
    </message>
    <message>
        <source>nUp.orientation</source>
        <translation>용지 방향</translation>
    </message>
    <message>
        <source>nUp.portrait</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>nUp.landscape</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>nUp.marginStepper</source>
        <translation>여백: %1pt</translation>
    </message>
    <message>
        <source>nUp.gutterStepper</source>
        <translation>간격: %1pt</translation>
    </message>
    <message>
        <source>nUp.border</source>
        <translation>각 페이지에 테두리</translation>
    </message>
    <message>
        <source>common.rebuildWarning</source>
        <translation>문서가 새로 만들어집니다. 원래 페이지의 주석, 링크, 양식 필드, 책갈피는 유지되지 않습니다.</translation>
    </message>
    <message>
        <source>nUp.cta</source>
        <translation>페이지 배치</translation>
    </message>
    <message>
        <source>nUp.processing</source>
        <translation>배치 중…</translation>
    </message>
    <message>
        <source>stepper.decrease</source>
        <translation>줄이기</translation>
    </message>
    <message>
        <source>stepper.increase</source>
        <translation>늘리기</translation>
    </message>
    <message numerus="yes">
        <source>nUp.layoutOption</source>
        <translation>
            <numerusform>용지당 %1페이지</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview</source>
        <translation>
            <numerusform>%1페이지 → %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview/%2</source>
        <translation>
            <numerusform>%2장</numerusform>
        </translation>
    </message>
    <message>
        <source>Ángulo</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Rotar PDF</source>
        <translation>PDF 회전</translation>
    </message>
    <message>
        <source>Rotando…</source>
        <translation>회전 중…</translation>
    </message>
    <message>
        <source>Rectángulo en puntos PDF (72pt = 1 pulgada).</source>
        <translation>PDF 포인트 단위 사각형(72pt = 1인치).</translation>
    </message>
    <message>
        <source>También ajustar /MediaBox</source>
        <translation>/MediaBox도 설정</translation>
    </message>
    <message>
        <source>Recortar PDF</source>
        <translation>PDF 자르기</translation>
    </message>
    <message>
        <source>Recortando…</source>
        <translation>자르기 중…</translation>
    </message>
    <message>
        <source>common.percent</source>
        <translation>%1%%</translation>
    </message>
    <message>
        <source>files.unreadable</source>
        <translation>읽을 수 없음: %1</translation>
    </message>
    <message>
        <source>watermark.opacityLabel</source>
        <translation>불투명도: %1</translation>
    </message>
    <message>
        <source>overlay.opacityLabel</source>
        <translation>불투명도: %1</translation>
    </message>
</context>
</TS>
