<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anotación editada.</source>
        <translation>注釈を編集しました。</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>描画を追加しました。</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>メモを編集</translation>
    </message>
    <message>
        <source>engine.error.encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.invalidArgument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.parse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.wrongPassword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escribe el texto…</source>
        <translation>テキストを入力…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>メモを入力…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>メモを追加しました。</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>ハイライトを適用しました。</translation>
    </message>
    <message>
        <source>save.failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>search.matchCount</source>
        <translation type="unfinished"><numerusform></numerusform></translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speak.noText</source>
        <translation>読み上げるテキストがありません。</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>読み上げています。</translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>下線を適用しました。</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>取り消し線を適用しました。</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>テキストを追加しました。</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>フリーテキスト</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
</TS>
