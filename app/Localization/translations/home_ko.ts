<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir PDF…</source>
        <translation>PDF 열기…</translation>
    </message>
    <message>
        <source>batch.subtitle</source>
        <translation>여러 파일에 프리셋을 한 번에 적용</translation>
    </message>
    <message>
        <source>batch.title</source>
        <translation>일괄 처리</translation>
    </message>
    <message>
        <source>certSign.cardSubtitle</source>
        <translation>디지털 인증서로 PDF 서명 (PAdES)</translation>
    </message>
    <message>
        <source>certSign.title</source>
        <translation>인증서로 서명</translation>
    </message>
    <message>
        <source>Este archivo nunca sale de tu Mac. La app no hace ninguna petición de red al procesarlo.</source>
        <translation>이 파일은 컴퓨터 밖으로 나가지 않습니다. 앱은 처리하는 동안 네트워크 요청을 하지 않습니다.</translation>
    </message>
    <message>
        <source>home.drop.hint</source>
        <translation>여기에 PDF를 놓거나 여세요</translation>
    </message>
    <message>
        <source>home.local.badge</source>
        <translation>100% 로컬 · 네트워크 없음</translation>
    </message>
    <message>
        <source>home.recent.open</source>
        <translation>‘%1’ 열기</translation>
    </message>
    <message>
        <source>home.recents.title</source>
        <translation>최근 파일</translation>
    </message>
    <message>
        <source>home.tagline</source>
        <translation>컴퓨터에서 오프라인으로 작동하는 PDF 도구.</translation>
    </message>
    <message>
        <source>Rota, une, protege y transforma tu PDF sin que salga de tu Mac.</source>
        <translation>PDF를 회전, 병합, 보호, 변환해도 파일은 컴퓨터 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <source>watch.cardSubtitle</source>
        <translation>폴더의 새 PDF를 자동으로 처리</translation>
    </message>
    <message>
        <source>watch.title</source>
        <translation>감시 폴더</translation>
    </message>
</context>
</TS>
