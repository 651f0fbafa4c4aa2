<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>file.readFailed</source>
        <translation>“%1” 파일을 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>file.writeFailed</source>
        <translation>“%1” 파일에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>file.writeFailedIn</source>
        <translation>“%1” 폴더에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>file.failed</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>file.error.permission</source>
        <translation>권한이 없습니다</translation>
    </message>
    <message>
        <source>file.error.notFound</source>
        <translation>파일 또는 폴더가 없습니다</translation>
    </message>
    <message>
        <source>file.error.notFolder</source>
        <translation>경로의 일부가 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>file.error.isFolder</source>
        <translation>폴더입니다</translation>
    </message>
    <message>
        <source>file.error.noSpace</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>file.error.readOnly</source>
        <translation>디스크가 읽기 전용입니다</translation>
    </message>
    <message>
        <source>file.error.nameTooLong</source>
        <translation>이름이 너무 깁니다</translation>
    </message>
    <message>
        <source>file.error.noFreeName</source>
        <translation>사용 가능한 이름이 모두 사용 중입니다</translation>
    </message>
    <message>
        <source>file.error.linkLoop</source>
        <translation>심볼릭 링크가 너무 많습니다</translation>
    </message>
    <message>
        <source>file.error.io</source>
        <translation>디스크에서 읽기 또는 쓰기 오류가 보고되었습니다</translation>
    </message>
    <message>
        <source>file.error.notRestored</source>
        <translation>%1. 이전 내용도 되돌리지 못했습니다(%2). 파일이 불완전할 수 있습니다</translation>
    </message>
    <message>
        <source>file.error.other</source>
        <translation>시스템 오류 %1</translation>
    </message>
</context>
</TS>
