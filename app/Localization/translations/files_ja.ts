<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>file.readFailed</source>
        <translation>「%1」を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>file.writeFailed</source>
        <translation>「%1」を書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>file.writeFailedIn</source>
        <translation>フォルダ「%1」に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>file.failed</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>file.error.permission</source>
        <translation>アクセス権がありません</translation>
    </message>
    <message>
        <source>file.error.notFound</source>
        <translation>ファイルまたはフォルダが存在しません</translation>
    </message>
    <message>
        <source>file.error.notFolder</source>
        <translation>パスの一部がフォルダではありません</translation>
    </message>
    <message>
        <source>file.error.isFolder</source>
        <translation>フォルダです</translation>
    </message>
    <message>
        <source>file.error.noSpace</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>file.error.readOnly</source>
        <translation>ディスクは読み取り専用です</translation>
    </message>
    <message>
        <source>file.error.nameTooLong</source>
        <translation>名前が長すぎます</translation>
    </message>
    <message>
        <source>file.error.noFreeName</source>
        <translation>空いている名前がすべて使われています</translation>
    </message>
    <message>
        <source>file.error.linkLoop</source>
        <translation>シンボリックリンクが多すぎます</translation>
    </message>
    <message>
        <source>file.error.io</source>
        <translation>ディスクが読み書きエラーを報告しました</translation>
    </message>
    <message>
        <source>file.error.notRestored</source>
        <translation>%1。さらに以前の内容を元に戻せませんでした（%2）。ファイルが不完全な可能性があります</translation>
    </message>
    <message>
        <source>file.error.other</source>
        <translation>システムエラー %1</translation>
    </message>
</context>
</TS>
