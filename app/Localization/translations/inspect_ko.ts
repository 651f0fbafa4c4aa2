<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>pdfInfo.inspect</source>
        <translation>PDF 검사</translation>
    </message>
    <message>
        <source>pdfInfo.inspecting</source>
        <translation>검사 중…</translation>
    </message>
    <message>
        <source>pdfInfo.version</source>
        <translation>PDF 버전</translation>
    </message>
    <message>
        <source>pdfInfo.pages</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>pdfInfo.fileSize</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>pdfInfo.pageSize</source>
        <translation>페이지 크기</translation>
    </message>
    <message>
        <source>pdfInfo.encrypted</source>
        <translation>암호로 보호됨</translation>
    </message>
    <message>
        <source>pdfInfo.formFields</source>
        <translation>양식 필드: %1</translation>
    </message>
    <message>
        <source>pdfInfo.annotations</source>
        <translation>주석: %1</translation>
    </message>
    <message>
        <source>pdfInfo.attachments</source>
        <translation>첨부 파일(%1)</translation>
    </message>
    <message>
        <source>pdfInfo.xmp</source>
        <translation>XMP 메타데이터</translation>
    </message>
    <message>
        <source>pdfInfo.activeContentWarning</source>
        <translation>JavaScript 또는 자동 동작이 포함되어 있습니다</translation>
    </message>
    <message>
        <source>pdfInfo.noMetadata</source>
        <translation>문서 정보 메타데이터가 없습니다.</translation>
    </message>
    <message>
        <source>pdfInfo.metadataCaption</source>
        <translation>문서 정보</translation>
    </message>
    <message>
        <source>pdfInfo.fieldTitle</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>pdfInfo.fieldAuthor</source>
        <translation>작성자</translation>
    </message>
    <message>
        <source>pdfInfo.fieldSubject</source>
        <translation>주제</translation>
    </message>
    <message>
        <source>pdfInfo.fieldKeywords</source>
        <translation>키워드</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreator</source>
        <translation>작성 응용 프로그램</translation>
    </message>
    <message>
        <source>pdfInfo.fieldProducer</source>
        <translation>PDF 생성기</translation>
    </message>
    <message>
        <source>pdfInfo.fieldDates</source>
        <translation>만든 날짜 및 수정한 날짜</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreated</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <source>pdfInfo.fieldModified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>pdfInfo.stripLegend</source>
        <translation>제거할 메타데이터</translation>
    </message>
    <message>
        <source>pdfInfo.annotationAuthors</source>
        <translation>주석 작성자</translation>
    </message>
    <message>
        <source>pdfInfo.cta</source>
        <translation>메타데이터 제거</translation>
    </message>
    <message>
        <source>pdfInfo.stripping</source>
        <translation>메타데이터 제거 중…</translation>
    </message>
    <message>
        <source>pdfInfo.stripHint</source>
        <translation>페이지는 바뀌지 않습니다. 실행 취소하면 메타데이터가 돌아옵니다.</translation>
    </message>
    <message>
        <source>sanitize.inspect</source>
        <translation>활성 콘텐츠 검사</translation>
    </message>
    <message>
        <source>sanitize.inspecting</source>
        <translation>검사 중…</translation>
    </message>
    <message>
        <source>sanitize.clean</source>
        <translation>활성 콘텐츠가 없습니다. 문서가 깨끗합니다.</translation>
    </message>
    <message>
        <source>sanitize.foundLegend</source>
        <translation>발견된 항목</translation>
    </message>
    <message>
        <source>sanitize.javaScript</source>
        <translation>JavaScript 동작: %1</translation>
    </message>
    <message>
        <source>sanitize.openAction</source>
        <translation>열 때 실행되는 동작: %1</translation>
    </message>
    <message>
        <source>sanitize.pageActions</source>
        <translation>페이지 동작: %1</translation>
    </message>
    <message>
        <source>sanitize.annotationActions</source>
        <translation>주석 및 필드 동작: %1</translation>
    </message>
    <message>
        <source>sanitize.launch</source>
        <translation>프로그램을 실행하는 동작: %1</translation>
    </message>
    <message>
        <source>sanitize.submit</source>
        <translation>양식 제출: %1</translation>
    </message>
    <message>
        <source>sanitize.xfa</source>
        <translation>XFA 양식: %1</translation>
    </message>
    <message>
        <source>sanitize.other</source>
        <translation>기타 동작: %1</translation>
    </message>
    <message>
        <source>sanitize.embeddedFiles</source>
        <translation>포함된 파일: %1</translation>
    </message>
    <message>
        <source>sanitize.keepAttachments</source>
        <translation>포함된 파일 유지</translation>
    </message>
    <message>
        <source>sanitize.attachmentsWarning</source>
        <translation>포함된 파일에는 프로그램을 포함해 무엇이든 들어 있을 수 있습니다. 출처를 신뢰할 때만 유지하세요.</translation>
    </message>
    <message>
        <source>sanitize.cta</source>
        <translation>활성 콘텐츠 제거</translation>
    </message>
    <message>
        <source>sanitize.cleaning</source>
        <translation>정리 중…</translation>
    </message>
    <message>
        <source>sanitize.hint</source>
        <translation>스크립트와 동작이 제거되며 페이지 내용은 그대로 남습니다. 실행 취소하면 모두 돌아옵니다.</translation>
    </message>
    <message>
        <source>removeAnnotations.inspect</source>
        <translation>주석 세기</translation>
    </message>
    <message>
        <source>removeAnnotations.inspecting</source>
        <translation>집계 중…</translation>
    </message>
    <message>
        <source>removeAnnotations.none</source>
        <translation>제거할 수 있는 주석이 없습니다.</translation>
    </message>
    <message>
        <source>removeAnnotations.legend</source>
        <translation>제거할 항목</translation>
    </message>
    <message>
        <source>removeAnnotations.comments</source>
        <translation>코멘트 및 메모(%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.marks</source>
        <translation>강조 및 표시(%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.stamps</source>
        <translation>스탬프(%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.links</source>
        <translation>링크(%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.linksWarning</source>
        <translation>페이지의 링크가 목차의 링크를 포함해 더 이상 작동하지 않습니다.</translation>
    </message>
    <message>
        <source>removeAnnotations.cta</source>
        <translation>주석 제거</translation>
    </message>
    <message>
        <source>removeAnnotations.removing</source>
        <translation>주석 제거 중…</translation>
    </message>
    <message>
        <source>removeAnnotations.widgets</source>
        <translation>유지되는 양식 필드: %1</translation>
    </message>
    <message>
        <source>removeAnnotations.other</source>
        <translation>유지되는 기타 주석: %1</translation>
    </message>
</context>
</TS>
