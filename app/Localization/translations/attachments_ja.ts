<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>L</name>
    <message numerus="yes">
        <source>attachments.foundLegend</source>
        <translation>
            <numerusform>添付ファイル %1 件</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.notEncryptedWarning</source>
        <translation>添付ファイルは暗号化されません。PDF を開いた人は誰でも取り出せます。</translation>
    </message>
    <message>
        <source>attachments.none</source>
        <translation>この PDF には添付ファイルがありません。</translation>
    </message>
    <message>
        <source>attachments.extract</source>
        <translation>取り出す</translation>
    </message>
    <message>
        <source>attachments.extractNamed</source>
        <translation>「%1」を取り出す</translation>
    </message>
    <message>
        <source>attachments.sourceNames</source>
        <translation>文書の添付ファイル</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotation</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotationPage</source>
        <translation>%1 ページの注釈</translation>
    </message>
    <message>
        <source>attachments.attachedAs</source>
        <translation>添付名: %1</translation>
    </message>
    <message numerus="yes">
        <source>attachments.keptCount</source>
        <translation>
            <numerusform>既存の添付ファイル %1 件を保持</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removedList</source>
        <translation>削除: %1</translation>
    </message>
    <message>
        <source>attachments.removedBytes</source>
        <translation>ファイルは %1 小さくなりました。</translation>
    </message>
    <message>
        <source>attachments.grewBytes</source>
        <translation>書き直しにより、ファイルは %1 大きくなりました。</translation>
    </message>
    <message>
        <source>attachments.nothingRemoved</source>
        <translation>何も削除されませんでした。添付ファイルと一致する名前はありません。</translation>
    </message>
    <message>
        <source>attachments.notFound</source>
        <translation>見つかりません: %1</translation>
    </message>
    <message>
        <source>attachments.add</source>
        <translation>ファイルを添付…</translation>
    </message>
    <message>
        <source>attachments.adding</source>
        <translation>添付中…</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removeSelected</source>
        <translation>
            <numerusform>選択した %1 件を削除</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removing</source>
        <translation>削除中…</translation>
    </message>
    <message>
        <source>attachments.limitsHint</source>
        <translation>1 回に最大 20 ファイル、合計 52.4 MB まで。</translation>
    </message>
    <message>
        <source>attachments.keyboardHint</source>
        <translation>Space で添付ファイルを選択、Enter で取り出します。</translation>
    </message>
</context>
</TS>
