<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>position.topLeft</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>position.topCenter</source>
        <translation>가운데 위</translation>
    </message>
    <message>
        <source>position.topRight</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>position.bottomLeft</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>position.bottomCenter</source>
        <translation>가운데 아래</translation>
    </message>
    <message>
        <source>position.bottomRight</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>position.center</source>
        <translation>페이지 가운데</translation>
    </message>
    <message>
        <source>align.left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>align.center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>align.right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>common.fontSizeStepper</source>
        <translation>글자 크기: %1pt</translation>
    </message>
    <message>
        <source>watermark.defaultText</source>
        <translation>대외비</translation>
    </message>
    <message>
        <source>watermark.angleStepper</source>
        <translation>각도: %1°</translation>
    </message>
    <message>
        <source>Plantilla</source>
        <translation>템플릿</translation>
    </message>
    <message>
        <source>Posición</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Numerar páginas</source>
        <translation>페이지 번호 매기기</translation>
    </message>
    <message>
        <source>Numerando…</source>
        <translation>번호 매기기 중…</translation>
    </message>
    <message>
        <source>Cabecera</source>
        <translation>머리글</translation>
    </message>
    <message>
        <source>(vacío = sin cabecera)</source>
        <translation>(비워 두면 머리글 없음)</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>바닥글</translation>
    </message>
    <message>
        <source>(vacío = sin pie)</source>
        <translation>(비워 두면 바닥글 없음)</translation>
    </message>
    <message>
        <source>Alineación</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Rotación personalizada</source>
        <translation>사용자 지정 각도</translation>
    </message>
    <message>
        <source>Aplicar marca de agua</source>
        <translation>워터마크 추가</translation>
    </message>
    <message>
        <source>Contraseña de usuario (obligatoria)</source>
        <translation>사용자 암호(필수)</translation>
    </message>
    <message>
        <source>protect.repeatUserPassword</source>
        <translation>사용자 암호 다시 입력</translation>
    </message>
    <message>
        <source>protect.passwordsDiffer</source>
        <translation>두 암호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Contraseña de propietario (opcional)</source>
        <translation>소유자 암호(선택)</translation>
    </message>
    <message>
        <source>igual que la de usuario</source>
        <translation>사용자 암호와 같음</translation>
    </message>
    <message>
        <source>Proteger PDF</source>
        <translation>PDF 보호</translation>
    </message>
    <message>
        <source>Cifrando…</source>
        <translation>암호화 중…</translation>
    </message>
    <message>
        <source>unlock.currentPassword</source>
        <translation>문서의 현재 암호</translation>
    </message>
    <message>
        <source>Desbloquear PDF</source>
        <translation>PDF 잠금 해제</translation>
    </message>
    <message>
        <source>Descifrando…</source>
        <translation>복호화 중…</translation>
    </message>
    <message>
        <source>unlock.notProtected</source>
        <translation>이 PDF는 암호로 보호되어 있지 않습니다.</translation>
    </message>
</context>
</TS>
