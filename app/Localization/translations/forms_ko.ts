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
</context>
</TS>
