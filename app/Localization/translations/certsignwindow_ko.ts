<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.subtitle</source>
        <translation>디지털 인증서로 PDF에 서명합니다(PAdES).</translation>
    </message>
    <message>
        <source>certSign.notVisualSignature</source>
        <translation>파일 안의 디지털 서명이며, 페이지에 그려지는 서명이 아닙니다.</translation>
    </message>
    <message>
        <source>certSign.qualifiedDependsOnCert</source>
        <translation>서명이 적격 서명으로 인정되는지는 인증서와 발급 기관에 따라 다릅니다.</translation>
    </message>
    <message>
        <source>certSign.noTimestamp</source>
        <translation>신뢰할 수 있는 시점 확인 기관의 타임스탬프는 추가되지 않습니다.</translation>
    </message>
    <message>
        <source>certSign.documentTitle</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>certSign.pickPdfTitle</source>
        <translation>서명할 PDF 선택</translation>
    </message>
    <message>
        <source>certSign.pickPdfSubtitle</source>
        <translation>서명된 사본이 만들어지며 원본은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>certSign.certificateTitle</source>
        <translation>인증서</translation>
    </message>
    <message>
        <source>certSign.sourceFile</source>
        <translation>PKCS#12 파일</translation>
    </message>
    <message>
        <source>certSign.sourceKeychain</source>
        <translation>키링</translation>
    </message>
    <message>
        <source>certSign.fileSourceNote</source>
        <translation>.p12 또는 .pfx 파일과 암호 문구를 사용합니다. 파일은 읽기만 합니다.</translation>
    </message>
    <message>
        <source>certSign.pickP12</source>
        <translation>인증서 선택…</translation>
    </message>
    <message>
        <source>certSign.passphrase</source>
        <translation>암호 문구</translation>
    </message>
    <message>
        <source>certSign.remember</source>
        <translation>이 인증서를 키링에 기억</translation>
    </message>
    <message>
        <source>certSign.rememberNote</source>
        <translation>인증서와 암호 문구는 데스크톱 키링에만 보관되며 파일이나 설정에는 저장되지 않습니다. 나중에 키링에서 제거할 수 있습니다.</translation>
    </message>
    <message>
        <source>certSign.keychainWarning</source>
        <translation>본인의 인증서로만 서명하세요. 키링 잠금 해제를 요청받을 수 있습니다.</translation>
    </message>
    <message>
        <source>certSign.scanKeychain</source>
        <translation>인증서 찾기</translation>
    </message>
    <message numerus="yes">
        <source>certSign.foundIdentities</source>
        <translation>
            <numerusform>인증서 %1개를 찾았습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>certSign.scanning</source>
        <translation>검색 중…</translation>
    </message>
    <message>
        <source>certSign.chooseIdentity</source>
        <translation>서명에 사용할 인증서</translation>
    </message>
    <message>
        <source>certSign.chooseIdentityNone</source>
        <translation>인증서를 선택하세요</translation>
    </message>
    <message>
        <source>certSign.expiredWarning</source>
        <translation>이 인증서는 만료되었습니다. 이 인증서로 한 서명은 인정되지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>certSign.forget</source>
        <translation>키링에서 제거</translation>
    </message>
    <message>
        <source>certSign.forget.title</source>
        <translation>이 인증서를 키링에서 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>certSign.forget.message</source>
        <translation>‘%1’ 및 암호 문구가 키링에서 제거됩니다. 인증서 파일은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>certSign.forget.confirm</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>certSign.forget.failed</source>
        <translation>‘%1’ 인증서를 키링에서 제거하지 못했습니다. 아직 저장되어 있습니다.</translation>
    </message>
    <message>
        <source>certSign.noIdentities</source>
        <translation>키링과 인증서 데이터베이스에서 서명할 수 있는 인증서를 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>certSign.optionsTitle</source>
        <translation>서명</translation>
    </message>
    <message>
        <source>certSign.reason</source>
        <translation>사유(선택)</translation>
    </message>
    <message>
        <source>certSign.reasonPlaceholder</source>
        <translation>예: 이 문서를 승인합니다</translation>
    </message>
    <message>
        <source>certSign.location</source>
        <translation>장소(선택)</translation>
    </message>
    <message>
        <source>certSign.locationPlaceholder</source>
        <translation>예: 서울</translation>
    </message>
    <message>
        <source>certSign.stampBeforeWarning</source>
        <translation>워터마크, 페이지 번호 등의 변경은 서명 전에 하세요. 서명 후의 변경은 서명을 무효로 만듭니다.</translation>
    </message>
    <message>
        <source>certSign.cta</source>
        <translation>PDF 서명</translation>
    </message>
    <message>
        <source>certSign.signing</source>
        <translation>서명 중…</translation>
    </message>
    <message>
        <source>certSign.signedWith</source>
        <translation>서명에 사용: %1</translation>
    </message>
    <message>
        <source>certSign.identityLabel</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>certSign.success</source>
        <translation>서명하여 ‘%1’(으)로 저장했습니다.</translation>
    </message>
    <message>
        <source>suffix.signed</source>
        <translation>-서명됨</translation>
    </message>
    <message>
        <source>certSign.identitySelfSigned</source>
        <translation>%1(자체 서명)</translation>
    </message>
</context>
</TS>
