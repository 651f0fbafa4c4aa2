<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>watch.body</source>
        <translation>フォルダとプリセットを選んでください。Tessary が開いている間にフォルダに届いた新しい PDF はすべてプリセットで処理され、結果はサブフォルダに保存されます。元のファイルには手を加えません。</translation>
    </message>
    <message>
        <source>watch.needsPreset</source>
        <translation>まず「処理」タブでプリセットを保存してください。その後、そのプリセットでフォルダを監視できます。</translation>
    </message>
    <message>
        <source>watch.empty</source>
        <translation>まだ監視しているフォルダはありません。</translation>
    </message>
    <message>
        <source>watch.add</source>
        <translation>フォルダを監視</translation>
    </message>
    <message>
        <source>watch.needsPasswordNote</source>
        <translation>保護を行うプリセットは実行のたびにパスワードを求めるため、フォルダの監視には使えません。</translation>
    </message>
    <message>
        <source>watch.lossyNote</source>
        <translation>フラット化、1 枚に複数ページ、ページの拡大縮小はページを元に戻せない形で変更します。</translation>
    </message>
    <message>
        <source>watch.toggle</source>
        <translation>%1 を監視</translation>
    </message>
    <message>
        <source>watch.presetMissingShort</source>
        <translation>プリセットは削除されました</translation>
    </message>
    <message>
        <source>watch.rowSubtitle</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>watch.choosePrompt</source>
        <translation>監視するフォルダを選択</translation>
    </message>
    <message>
        <source>preset.needsPasswordLabel</source>
        <translation>%1（パスワードが必要）</translation>
    </message>
    <message>
        <source>preset.lossyLabel</source>
        <translation>%1（ページを変更）</translation>
    </message>
    <message>
        <source>watch.outputFolderDefault</source>
        <translation>処理済み</translation>
    </message>
    <message>
        <source>watch.presetMissing</source>
        <translation>フォルダの監視を止めました。そのプリセットはもう存在しません。</translation>
    </message>
    <message>
        <source>watch.needsPassword</source>
        <translation>「%1」はパスワードが必要なため、フォルダを監視できません。</translation>
    </message>
    <message>
        <source>watch.permissionLost</source>
        <translation>%1 を開けません。存在しないか、ゴミ箱にあるか、権限がありません。もう一度オンにすると再び監視します。</translation>
    </message>
    <message>
        <source>watch.bookmarkFailed</source>
        <translation>フォルダを追加できませんでした。読み取れません。</translation>
    </message>
    <message>
        <source>quit.watching.title</source>
        <translation>フォルダの監視を終了しますか？</translation>
    </message>
    <message>
        <source>quit.watching.quit</source>
        <translation>終了</translation>
    </message>
    <message numerus="yes">
        <source>watch.processed</source>
        <translation>
            <numerusform>%2 から %1 件のファイルを処理しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quit.watching.message</source>
        <translation>
            <numerusform>%1 個のフォルダを監視しています。終了すると、Tessary を再び開くまで新しい PDF は処理されません。</numerusform>
        </translation>
    </message>
</context>
</TS>
