<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>sign.notQualified</source>
        <translation>서명 이미지를 페이지에 넣습니다. 인증서 기반 디지털 서명이 아니며 적격 서명으로서의 법적 효력은 없습니다.</translation>
    </message>
    <message>
        <source>sign.pickImage</source>
        <translation>서명 이미지 선택…</translation>
    </message>
    <message>
        <source>sign.changeImage</source>
        <translation>이미지 변경…</translation>
    </message>
    <message>
        <source>sign.pngHint</source>
        <translation>배경이 투명한 PNG 이미지가 가장 보기 좋습니다.</translation>
    </message>
    <message>
        <source>sign.pageStepper</source>
        <translation>%2페이지 중 %1페이지</translation>
    </message>
    <message>
        <source>sign.previewLabel</source>
        <translation>서명 위치</translation>
    </message>
    <message>
        <source>sign.previewHint</source>
        <translation>사각형을 끌거나 화살표 키로 옮기세요. Shift 키를 누르면 10포인트씩 움직입니다.</translation>
    </message>
    <message>
        <source>sign.dragHint</source>
        <translation>서명이 들어갈 곳으로 사각형을 끌어 놓으세요.</translation>
    </message>
    <message>
        <source>sign.widthLabel</source>
        <translation>너비: %1pt</translation>
    </message>
    <message>
        <source>sign.rotationWarning</source>
        <translation>이 페이지는 %1° 회전되어 있습니다. 서명은 여기에 보이는 대로 놓이며 똑바로 유지됩니다.</translation>
    </message>
    <message>
        <source>sign.cta</source>
        <translation>서명 넣기</translation>
    </message>
    <message>
        <source>sign.signing</source>
        <translation>서명을 넣는 중…</translation>
    </message>
</context>
</TS>
