<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.error.noCertificate</source>
        <translation>서명자의 인증서가 없습니다.</translation>
    </message>
    <message>
        <source>certSign.error.emptySignature</source>
        <translation>생성된 서명이 비어 있습니다.</translation>
    </message>
    <message>
        <source>certSign.error.unknown</source>
        <translation>알 수 없는 오류입니다.</translation>
    </message>
    <message>
        <source>certSign.unknownSubject</source>
        <translation>이름 없는 인증서</translation>
    </message>
    <message>
        <source>certSign.error.noPrivateKey</source>
        <translation>인증서의 개인 키를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>certSign.error.signatureFailed</source>
        <translation>서명을 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>certSign.error.badPassphrase</source>
        <translation>인증서 파일의 암호 문구가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>certSign.error.noIdentityInFile</source>
        <translation>서명에 사용할 개인 키가 있는 인증서가 없습니다.</translation>
    </message>
    <message>
        <source>certSign.error.unsupportedAlgorithm</source>
        <translation>이 인증서의 키는 필요한 종류의 서명을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>certSign.error.signatureMismatch</source>
        <translation>서명이 인증서와 일치하지 않습니다. 문서가 만들어지지 않았습니다.</translation>
    </message>
    <message>
        <source>certSign.error.importFailed</source>
        <translation>인증서 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>certSign.error.persistFailed</source>
        <translation>인증서를 키링에 보관할 수 없습니다. 다음에는 파일을 다시 선택해야 합니다.</translation>
    </message>
    <message>
        <source>certSign.error.forgetFailed</source>
        <translation>인증서를 키링에서 제거할 수 없습니다. 계속 보관되어 있습니다.</translation>
    </message>
    <message>
        <source>certSign.error.withStatus</source>
        <translation>%1 (코드 %2)</translation>
    </message>
</context>
</TS>
