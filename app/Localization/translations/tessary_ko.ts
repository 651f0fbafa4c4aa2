<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Anotación editada.</source>
        <translation>주석을 편집했습니다.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation>첨부 파일</translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>그림을 추가했습니다.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>메모 편집</translation>
    </message>
    <message>
        <source>engine.error.encrypted</source>
        <translation>PDF가 암호화되어 있습니다. 암호를 입력해 연 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>engine.error.internal</source>
        <translation>PDF 엔진 내부 오류입니다.</translation>
    </message>
    <message>
        <source>engine.error.invalidArgument</source>
        <translation>작업 옵션이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>engine.error.limit</source>
        <translation>PDF가 처리할 수 있는 크기 또는 복잡도 한도를 초과합니다.</translation>
    </message>
    <message>
        <source>engine.error.parse</source>
        <translation>PDF를 읽을 수 없습니다. 파일이 손상되었거나 PDF가 아닙니다.</translation>
    </message>
    <message>
        <source>engine.error.wrongPassword</source>
        <translation>암호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>engine.error.write</source>
        <translation>결과 PDF를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Escribe el texto…</source>
        <translation>텍스트를 입력하세요…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>메모를 입력하세요…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>메모를 추가했습니다.</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>강조 표시를 적용했습니다.</translation>
    </message>
    <message>
        <source>save.failed</source>
        <translation>‘%1’ 파일을 저장할 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>search.matchCount</source>
        <translation>
            <numerusform>일치 항목 %1개</numerusform>
        </translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cabecera/pie aplicados.</source>
        <translation>머리글 및 바닥글을 적용했습니다.</translation>
    </message>
    <message>
        <source>Marca de agua aplicada.</source>
        <translation>워터마크를 적용했습니다.</translation>
    </message>
    <message>
        <source>Marcadores añadidos.</source>
        <translation>책갈피를 추가했습니다.</translation>
    </message>
    <message>
        <source>No se pudo abrir el PDF.</source>
        <translation>PDF를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>No se pudo recargar el documento tras aplicar el cambio.</source>
        <translation>변경 사항을 적용한 후 문서를 다시 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Numeración de páginas aplicada.</source>
        <translation>페이지 번호를 적용했습니다.</translation>
    </message>
    <message>
        <source>Orden de páginas aplicado.</source>
        <translation>페이지 순서를 적용했습니다.</translation>
    </message>
    <message>
        <source>PDF añadido/unido.</source>
        <translation>PDF를 추가하고 병합했습니다.</translation>
    </message>
    <message>
        <source>PDF creado a partir de las imágenes.</source>
        <translation>이미지로 PDF를 만들었습니다.</translation>
    </message>
    <message>
        <source>PDF desbloqueado.</source>
        <translation>PDF 잠금을 해제했습니다.</translation>
    </message>
    <message>
        <source>PDF protegido con contraseña.</source>
        <translation>PDF를 암호로 보호했습니다.</translation>
    </message>
    <message>
        <source>Páginas eliminadas.</source>
        <translation>페이지를 삭제했습니다.</translation>
    </message>
    <message>
        <source>Recorte aplicado.</source>
        <translation>자르기를 적용했습니다.</translation>
    </message>
    <message>
        <source>Rotación aplicada.</source>
        <translation>회전을 적용했습니다.</translation>
    </message>
    <message>
        <source>Sin título</source>
        <translation>제목 없음</translation>
    </message>
    <message numerus="yes">
        <source>attachments.added</source>
        <translation>
            <numerusform>첨부 파일 %1개를 추가했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.extracted</source>
        <translation>첨부 파일을 ‘%1’(으)로 저장했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removed</source>
        <translation>
            <numerusform>첨부 파일 %1개를 제거했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.compress.alreadyOptimal</source>
        <translation>PDF가 이미 최적화되어 있어 변경하지 않았습니다.</translation>
    </message>
    <message>
        <source>doc.compress.success</source>
        <translation>PDF를 압축했습니다(%1바이트 → %2).</translation>
    </message>
    <message numerus="yes">
        <source>doc.compress.success/%2</source>
        <translation>
            <numerusform>%2바이트</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.encrypted.removeButton</source>
        <translation>보호 해제</translation>
    </message>
    <message>
        <source>doc.encrypted.removeMessage</source>
        <translation>이 도구는 암호화된 PDF에서 작동할 수 없습니다. 열기 암호를 제거한 다음(실행 취소할 수 있는 단계입니다) 도구를 적용합니다.</translation>
    </message>
    <message>
        <source>doc.encrypted.removeTitle</source>
        <translation>PDF 보호를 해제하시겠습니까?</translation>
    </message>
    <message>
        <source>doc.extract.success</source>
        <translation>페이지를 ‘%1’에 추출했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>doc.extractText.success</source>
        <translation>
            <numerusform>텍스트를 추출했습니다(%1자).</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.pdfToImages.pagesMissing</source>
        <translation>엔진이 요청한 페이지를 모두 반환하지 않아 내보내기가 완료되지 않았습니다.</translation>
    </message>
    <message numerus="yes">
        <source>doc.pdfToImages.success</source>
        <translation>
            <numerusform>%1페이지를 이미지로 ‘%2’에 내보냈습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.save.noData</source>
        <translation>저장할 내용이 없습니다.</translation>
    </message>
    <message>
        <source>doc.save.success</source>
        <translation>‘%1’ 파일을 저장했습니다.</translation>
    </message>
    <message>
        <source>doc.staleResult</source>
        <translation>처리하는 동안 문서가 변경되어 결과를 적용하지 않았습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>doc.stripMetadata.success</source>
        <translation>메타데이터를 제거했습니다.</translation>
    </message>
    <message>
        <source>file.documentBase</source>
        <translation>문서</translation>
    </message>
    <message numerus="yes">
        <source>flatten.partial</source>
        <translation>
            <numerusform>평탄화했습니다. 필드 %1개는 평탄화할 수 없어 그대로 두었습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success</source>
        <translation>
            <numerusform>평탄화했습니다. 양식 필드 %1개, %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success/%2</source>
        <translation>
            <numerusform>주석 %2개</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.go</source>
        <translation>이동</translation>
    </message>
    <message numerus="yes">
        <source>goto.message</source>
        <translation>
            <numerusform>1에서 %1 사이의 페이지 번호를 입력하세요.</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.title</source>
        <translation>페이지로 이동</translation>
    </message>
    <message numerus="yes">
        <source>images.appended.success</source>
        <translation>
            <numerusform>이미지 %1개를 페이지로 추가했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success</source>
        <translation>
            <numerusform>%1페이지를 용지 %2에 배치했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success/%2</source>
        <translation>
            <numerusform>%2장</numerusform>
        </translation>
    </message>
    <message>
        <source>output.chooseFolder</source>
        <translation>출력 폴더 선택</translation>
    </message>
    <message numerus="yes">
        <source>overlay.success</source>
        <translation>
            <numerusform>%1페이지에 오버레이를 적용했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>password.message</source>
        <translation>이 PDF는 보호되어 있습니다. 열려면 암호를 입력하세요.</translation>
    </message>
    <message>
        <source>password.placeholder</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>password.title</source>
        <translation>암호로 보호된 PDF</translation>
    </message>
    <message>
        <source>password.unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>password.wrong</source>
        <translation>암호가 올바르지 않습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>removeAnnotations.success</source>
        <translation>주석을 제거했습니다.</translation>
    </message>
    <message>
        <source>sanitize.success</source>
        <translation>활성 콘텐츠를 제거했습니다.</translation>
    </message>
    <message>
        <source>scalePages.alreadyUniform</source>
        <translation>모든 페이지가 이미 해당 크기여서 아무것도 변경하지 않았습니다.</translation>
    </message>
    <message>
        <source>scalePages.success</source>
        <translation>페이지 크기를 조정했습니다.</translation>
    </message>
    <message>
        <source>sign.success</source>
        <translation>%1페이지에 서명을 배치했습니다.</translation>
    </message>
    <message>
        <source>speak.noText</source>
        <translation>읽을 텍스트가 없습니다.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>소리 내어 읽는 중입니다.</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.saved</source>
        <translation>
            <numerusform>분할한 파일 %1개를 ‘%2’에 저장했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>밑줄을 적용했습니다.</translation>
    </message>
    <message>
        <source>suffix.extractedPages</source>
        <translation>-페이지</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>취소선을 적용했습니다.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>텍스트를 추가했습니다.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>자유 텍스트</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>unsaved.alert.dontSave</source>
        <translation>저장 안 함</translation>
    </message>
    <message>
        <source>unsaved.alert.message</source>
        <translation>저장하지 않으면 변경 사항이 사라집니다.</translation>
    </message>
    <message>
        <source>unsaved.alert.newWindow</source>
        <translation>새 창에서 열기</translation>
    </message>
    <message>
        <source>unsaved.alert.save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>unsaved.alert.saveAs</source>
        <translation>다른 이름으로 저장…</translation>
    </message>
    <message>
        <source>unsaved.alert.title</source>
        <translation>‘%1’의 변경 사항을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>output.folderPanel.title</source>
        <translation>출력 폴더</translation>
    </message>
    <message>
        <source>save.fixedFolderUnavailable</source>
        <translation>고정 출력 폴더를 사용할 수 없습니다. 파일을 저장할 위치를 선택하세요.</translation>
    </message>
    <message>
        <source>category.organize</source>
        <translation>정리</translation>
    </message>
    <message>
        <source>category.convert</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>category.edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>category.secure</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>tool.merge.title</source>
        <translation>PDF 병합</translation>
    </message>
    <message>
        <source>tool.merge.subtitle</source>
        <translation>여러 PDF를 하나의 문서로 합칩니다.</translation>
    </message>
    <message>
        <source>tool.split.title</source>
        <translation>나누기</translation>
    </message>
    <message>
        <source>tool.split.subtitle</source>
        <translation>페이지나 범위를 새 문서로 분리합니다.</translation>
    </message>
    <message>
        <source>tool.rotate.title</source>
        <translation>페이지 회전</translation>
    </message>
    <message>
        <source>tool.rotate.subtitle</source>
        <translation>선택한 페이지를 90도 단위로 회전합니다.</translation>
    </message>
    <message>
        <source>tool.reorder.title</source>
        <translation>페이지 순서 변경</translation>
    </message>
    <message>
        <source>tool.reorder.subtitle</source>
        <translation>페이지 순서를 바꿉니다.</translation>
    </message>
    <message>
        <source>tool.crop.title</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>tool.crop.subtitle</source>
        <translation>페이지 여백을 잘라냅니다.</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.title</source>
        <translation>이미지를 PDF로</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.subtitle</source>
        <translation>이미지를 하나의 PDF 문서로 모읍니다.</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.title</source>
        <translation>PDF를 이미지로</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.subtitle</source>
        <translation>각 페이지를 PNG 또는 JPEG 이미지로 내보냅니다.</translation>
    </message>
    <message>
        <source>tool.extract-text.title</source>
        <translation>텍스트 추출</translation>
    </message>
    <message>
        <source>tool.extract-text.subtitle</source>
        <translation>문서의 텍스트를 일반 텍스트로 저장합니다.</translation>
    </message>
    <message>
        <source>tool.page-numbers.title</source>
        <translation>페이지 번호</translation>
    </message>
    <message>
        <source>tool.page-numbers.subtitle</source>
        <translation>선택한 형식과 위치로 페이지에 번호를 매깁니다.</translation>
    </message>
    <message>
        <source>tool.header-footer.title</source>
        <translation>머리글과 바닥글</translation>
    </message>
    <message>
        <source>tool.header-footer.subtitle</source>
        <translation>각 페이지의 위나 아래에 텍스트를 추가합니다.</translation>
    </message>
    <message>
        <source>tool.watermark.title</source>
        <translation>워터마크</translation>
    </message>
    <message>
        <source>tool.watermark.subtitle</source>
        <translation>페이지 위에 텍스트를 찍습니다.</translation>
    </message>
    <message>
        <source>tool.bookmarks.title</source>
        <translation>책갈피</translation>
    </message>
    <message>
        <source>tool.bookmarks.subtitle</source>
        <translation>문서의 책갈피를 만들고 편집합니다.</translation>
    </message>
    <message>
        <source>tool.protect.title</source>
        <translation>암호로 보호</translation>
    </message>
    <message>
        <source>tool.protect.subtitle</source>
        <translation>문서를 암호화하고 허용되는 작업을 제한합니다.</translation>
    </message>
    <message>
        <source>tool.unlock.title</source>
        <translation>암호 제거</translation>
    </message>
    <message>
        <source>tool.unlock.subtitle</source>
        <translation>열려 있는 문서에서 암호를 제거합니다.</translation>
    </message>
    <message>
        <source>tool.compress.title</source>
        <translation>압축</translation>
    </message>
    <message>
        <source>tool.compress.subtitle</source>
        <translation>파일 크기를 줄입니다.</translation>
    </message>
    <message>
        <source>tool.pdf-info.title</source>
        <translation>PDF 정보</translation>
    </message>
    <message>
        <source>tool.pdf-info.subtitle</source>
        <translation>문서의 메타데이터, 글꼴, 구조를 보여 줍니다.</translation>
    </message>
    <message>
        <source>tool.sanitize.title</source>
        <translation>문서 정리</translation>
    </message>
    <message>
        <source>tool.sanitize.subtitle</source>
        <translation>스크립트, 자동 동작 및 기타 활성 콘텐츠를 제거합니다.</translation>
    </message>
    <message>
        <source>tool.remove-annotations.title</source>
        <translation>주석 제거</translation>
    </message>
    <message>
        <source>tool.remove-annotations.subtitle</source>
        <translation>메모, 강조 표시 등 주석을 지웁니다.</translation>
    </message>
    <message>
        <source>tool.scale-pages.title</source>
        <translation>페이지 크기 조정</translation>
    </message>
    <message>
        <source>tool.scale-pages.subtitle</source>
        <translation>페이지를 다른 용지 크기에 맞춥니다.</translation>
    </message>
    <message>
        <source>tool.n-up.title</source>
        <translation>한 장에 여러 페이지</translation>
    </message>
    <message>
        <source>tool.n-up.subtitle</source>
        <translation>각 용지에 2, 4개 이상의 페이지를 배치합니다.</translation>
    </message>
    <message>
        <source>tool.overlay.title</source>
        <translation>PDF 겹치기</translation>
    </message>
    <message>
        <source>tool.overlay.subtitle</source>
        <translation>다른 PDF의 페이지를 이 페이지들의 위나 아래에 놓습니다.</translation>
    </message>
    <message>
        <source>tool.flatten.title</source>
        <translation>평탄화</translation>
    </message>
    <message>
        <source>tool.flatten.subtitle</source>
        <translation>양식과 주석을 고정된 페이지 내용으로 바꿉니다.</translation>
    </message>
    <message>
        <source>tool.split-by-size.title</source>
        <translation>크기별 나누기</translation>
    </message>
    <message>
        <source>tool.split-by-size.subtitle</source>
        <translation>문서를 지정한 크기 이하의 부분으로 나눕니다.</translation>
    </message>
    <message>
        <source>tool.add-attachments.title</source>
        <translation>파일 첨부</translation>
    </message>
    <message>
        <source>tool.add-attachments.subtitle</source>
        <translation>PDF 안에 파일을 포함합니다.</translation>
    </message>
    <message>
        <source>tool.sign.title</source>
        <translation>서명 이미지</translation>
    </message>
    <message>
        <source>tool.sign.subtitle</source>
        <translation>페이지에 서명 이미지를 배치합니다.</translation>
    </message>
    <message>
        <source>tool.image-convert.title</source>
        <translation>이미지 변환</translation>
    </message>
    <message>
        <source>tool.image-convert.subtitle</source>
        <translation>PNG, JPEG, WebP, SVG 이미지의 형식을 바꿉니다.</translation>
    </message>
    <message>
        <source>doc.onlyProtectionRemoved</source>
        <translation>보호가 해제되었습니다. 도구가 더 바꿀 내용은 없었습니다.</translation>
    </message>
    <message>
        <source>print.noPages</source>
        <translation>인쇄할 페이지를 선택하지 않았습니다.</translation>
    </message>
    <message>
        <source>print.progress</source>
        <translation>인쇄할 페이지를 준비하는 중…</translation>
    </message>
    <message>
        <source>print.failed</source>
        <translation>문서를 인쇄할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>doc.add.needsPassword</source>
        <translation>‘%1’에는 암호가 필요합니다. 먼저 열어서 잠금을 해제하세요.</translation>
    </message>
    <message>
        <source>doc.open.notPdf</source>
        <translation>‘%1’ 파일을 열 수 없습니다. PDF가 아니거나 손상되었습니다.</translation>
    </message>
    <message>
        <source>doc.open.unreadable</source>
        <translation>‘%1’ 파일을 열 수 없습니다: %2</translation>
    </message>
</context>
</TS>
