<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imageConvert.pickTitle</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source>imageConvert.dropSubtitle</source>
        <translation>PNG, JPEG, WebP 또는 SVG</translation>
    </message>
    <message>
        <source>Seleccionar archivo</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>imageConvert.formatPng</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>imageConvert.formatJpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>imageConvert.formatWebp</source>
        <translation>WebP</translation>
    </message>
    <message>
        <source>imageConvert.formatSvg</source>
        <translation>SVG</translation>
    </message>
    <message>
        <source>imageConvert.formatUnknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>imageConvert.unsupported</source>
        <translation>이 파일은 변환할 수 있는 PNG, JPEG, WebP 또는 SVG 이미지가 아닙니다.</translation>
    </message>
    <message>
        <source>imageConvert.detected</source>
        <translation>감지됨: %1 · %2</translation>
    </message>
    <message>
        <source>imageConvert.sameFormatNote</source>
        <translation>이미지가 이미 이 형식입니다. 다시 인코딩됩니다.</translation>
    </message>
    <message>
        <source>imageConvert.target</source>
        <translation>변환 형식</translation>
    </message>
    <message>
        <source>imageConvert.qualityLabel</source>
        <translation>품질: %1</translation>
    </message>
    <message>
        <source>imageConvert.losslessNote</source>
        <translation>무손실: 모든 픽셀이 유지됩니다.</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleLabel</source>
        <translation>배율: %1×</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleHint</source>
        <translation>그림은 원래 크기에 배율을 곱한 크기로 래스터화됩니다.</translation>
    </message>
    <message>
        <source>imageConvert.jpegAlphaWarning</source>
        <translation>JPEG는 투명도를 지원하지 않습니다. 투명한 영역은 흰색이 됩니다.</translation>
    </message>
    <message>
        <source>imageConvert.cta</source>
        <translation>이미지 변환</translation>
    </message>
    <message>
        <source>imageConvert.converting</source>
        <translation>변환 중…</translation>
    </message>
    <message>
        <source>imageConvert.success</source>
        <translation>%1 저장됨(%2).</translation>
    </message>
    <message>
        <source>imageConvert.notAboutThisPdf</source>
        <translation>이미지 변환은 이 PDF를 사용하지 않으며 별도의 창에서 열립니다.</translation>
    </message>
    <message>
        <source>imageConvert.openWindow</source>
        <translation>창 열기</translation>
    </message>
    <message>
        <source>imageConvert.wouldReplaceSource</source>
        <translation>저장되지 않음: 결과가 원본 이미지를 대체하게 됩니다. 다른 이름을 선택하세요.</translation>
    </message>
</context>
</TS>
