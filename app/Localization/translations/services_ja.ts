<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.noPdf</source>
        <translation>選択した項目に PDF ファイルがありません。</translation>
    </message>
    <message>
        <source>service.needTwo</source>
        <translation>結合するには PDF ファイルを 2 つ以上選択してください。</translation>
    </message>
    <message>
        <source>service.merge.unreadable</source>
        <translation>次のファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>service.merge.filename</source>
        <translation>結合.pdf</translation>
    </message>
    <message>
        <source>service.suffix.images</source>
        <translation>-画像</translation>
    </message>
    <message>
        <source>service.readError</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>service.error.title</source>
        <translation>一部のファイルを処理できませんでした</translation>
    </message>
    <message>
        <source>service.compress.doneTitle</source>
        <translation>PDF を圧縮</translation>
    </message>
    <message>
        <source>service.extractText.doneTitle</source>
        <translation>テキストを抽出</translation>
    </message>
    <message>
        <source>service.pdfToImages.doneTitle</source>
        <translation>PDF を画像に</translation>
    </message>
    <message>
        <source>service.merge.doneTitle</source>
        <translation>PDF を結合</translation>
    </message>
    <message>
        <source>service.unreachable</source>
        <translation>要求を渡すために Tessary に接続できませんでした: %1</translation>
    </message>
</context>
</TS>
