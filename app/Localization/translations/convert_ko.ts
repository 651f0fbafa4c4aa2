<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imagesToPdf.mode.picker</source>
        <translation>이미지 사용 방식</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.append</source>
        <translation>현재 문서에 추가</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.newDocument</source>
        <translation>새 문서</translation>
    </message>
    <message>
        <source>imagesToPdf.action.append</source>
        <translation>PDF에 이미지 추가…</translation>
    </message>
    <message>
        <source>imagesToPdf.action.new</source>
        <translation>이미지로 PDF 만들기…</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.append</source>
        <translation>JPEG 또는 PNG 이미지를 선택하면 이 문서 끝에 페이지로 추가됩니다.</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.new</source>
        <translation>JPEG 또는 PNG 이미지를 선택하면 이미지마다 한 페이지인 새 문서가 만들어집니다.</translation>
    </message>
    <message>
        <source>pdfToImages.resolutionStepper</source>
        <translation>해상도: %1dpi</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Se te pedirá elegir una carpeta de destino.</source>
        <translation>출력 폴더를 선택하라는 요청이 표시됩니다.</translation>
    </message>
    <message>
        <source>Exportar imágenes…</source>
        <translation>이미지 내보내기…</translation>
    </message>
    <message>
        <source>Renderizando…</source>
        <translation>렌더링 중…</translation>
    </message>
    <message>
        <source>Extraer texto</source>
        <translation>텍스트 추출</translation>
    </message>
    <message>
        <source>Extrayendo…</source>
        <translation>추출 중…</translation>
    </message>
    <message>
        <source>Guardar como .txt…</source>
        <translation>.txt로 저장…</translation>
    </message>
    <message>
        <source>extractText.resultLabel</source>
        <translation>추출된 텍스트</translation>
    </message>
    <message>
        <source>splitBySize.maxSize</source>
        <translation>부분당 최대 크기: %1MB</translation>
    </message>
    <message>
        <source>splitBySize.maxSizeHint</source>
        <translation>각 부분은 연속된 페이지로 이루어지며 이 크기를 넘지 않습니다. 한 페이지만으로 이 크기를 넘으면 그 페이지는 별도의 부분이 됩니다.</translation>
    </message>
    <message>
        <source>splitBySize.keepsOriginal</source>
        <translation>열린 문서는 바뀌지 않습니다. 부분은 새 파일로 저장됩니다.</translation>
    </message>
    <message>
        <source>splitBySize.calculate</source>
        <translation>부분 계산</translation>
    </message>
    <message>
        <source>splitBySize.calculating</source>
        <translation>계산 중…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.save</source>
        <translation>
            <numerusform>부분 %1개 저장…</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.saving</source>
        <translation>부분 저장 중…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary</source>
        <translation>
            <numerusform>부분 %1개 · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary/%2</source>
        <translation>
            <numerusform>전체 %2페이지</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.limitLine</source>
        <translation>부분당 한도: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedWarning</source>
        <translation>한 페이지만으로 한도를 넘는 페이지: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedHint</source>
        <translation>이 페이지들은 한도보다 큰 별도의 부분이 됩니다. 먼저 문서를 압축하면 작아질 수 있습니다.</translation>
    </message>
    <message>
        <source>splitBySize.partSingle</source>
        <translation>%1페이지</translation>
    </message>
    <message>
        <source>splitBySize.partRange</source>
        <translation>%1–%2페이지</translation>
    </message>
    <message>
        <source>splitBySize.partsList</source>
        <translation>부분</translation>
    </message>
    <message>
        <source>pdfToImages.savedInFolder</source>
        <translation>이미지는 “%1” 폴더에 저장됩니다.</translation>
    </message>
</context>
</TS>
