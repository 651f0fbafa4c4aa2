<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>batch.tabRun</source>
        <translation>処理</translation>
    </message>
    <message>
        <source>batch.tabWatched</source>
        <translation>監視フォルダ</translation>
    </message>
    <message>
        <source>preset.nameTitle</source>
        <translation>プリセットを保存</translation>
    </message>
    <message>
        <source>preset.namePlaceholder</source>
        <translation>プリセット名</translation>
    </message>
    <message>
        <source>preset.nameBody</source>
        <translation>現在のステップをこの名前で保存し、再利用したり監視フォルダで使ったりできます。</translation>
    </message>
    <message>
        <source>batch.passwordTitle</source>
        <translation>保護に使うパスワード</translation>
    </message>
    <message>
        <source>batch.passwordPlaceholder</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>batch.passwordBody</source>
        <translation>作成される各 PDF はこのパスワードで暗号化されます。パスワードはどこにも保存されません。</translation>
    </message>
    <message>
        <source>batch.run</source>
        <translation>処理する</translation>
    </message>
    <message numerus="yes">
        <source>batch.runCount</source>
        <translation>
            <numerusform>%1 件のファイルを処理</numerusform>
        </translation>
    </message>
    <message>
        <source>preset.menu</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>preset.delete</source>
        <translation>「%1」を削除</translation>
    </message>
    <message>
        <source>preset.delete.confirmTitle</source>
        <translation>プリセット「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>preset.delete.confirmMessage</source>
        <translation>このプリセットを使う監視フォルダはファイルを処理しなくなります。元に戻せません。</translation>
    </message>
    <message>
        <source>preset.saveCurrent</source>
        <translation>プリセットとして保存…</translation>
    </message>
    <message>
        <source>batch.stepsTitle</source>
        <translation>1. ステップ</translation>
    </message>
    <message>
        <source>batch.addStep</source>
        <translation>+ ステップを追加</translation>
    </message>
    <message>
        <source>batch.chainNote</source>
        <translation>ステップは各ファイルに上から順に適用されます。</translation>
    </message>
    <message>
        <source>batch.lossyNote</source>
        <translation>フラット化、1 枚に複数ページ、ページの拡大縮小は、元に戻せない形で結果を変更します。</translation>
    </message>
    <message>
        <source>batch.protectLastNote</source>
        <translation>保護は最後のステップにしてください。後のステップは暗号化された PDF を開けず、失敗します。</translation>
    </message>
    <message>
        <source>batch.stepNumber</source>
        <translation>ステップ %1</translation>
    </message>
    <message>
        <source>batch.moveStepUp</source>
        <translation>ステップを上へ</translation>
    </message>
    <message>
        <source>batch.moveStepDown</source>
        <translation>ステップを下へ</translation>
    </message>
    <message>
        <source>batch.removeStep</source>
        <translation>ステップを削除</translation>
    </message>
    <message>
        <source>batch.protectNote</source>
        <translation>パスワードは開始時に尋ねられ、保存されることはありません。</translation>
    </message>
    <message>
        <source>batch.removeComments</source>
        <translation>コメントとメモ</translation>
    </message>
    <message>
        <source>batch.removeMarks</source>
        <translation>ハイライトとマークアップ</translation>
    </message>
    <message>
        <source>batch.removeStamps</source>
        <translation>スタンプ</translation>
    </message>
    <message>
        <source>batch.removeLinks</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>batch.flattenForms</source>
        <translation>フォームフィールド</translation>
    </message>
    <message>
        <source>batch.flattenAnnotations</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>batch.flattenNothing</source>
        <translation>少なくとも 1 つ選択してください。選択しないと、すべてのファイルがこのステップで失敗します。</translation>
    </message>
    <message>
        <source>batch.step2</source>
        <translation>2. ファイル</translation>
    </message>
    <message>
        <source>batch.clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>batch.dropHint</source>
        <translation>PDF をここにドラッグするか選択してください</translation>
    </message>
    <message>
        <source>batch.pickFiles</source>
        <translation>ファイルを選択…</translation>
    </message>
    <message numerus="yes">
        <source>batch.fileCount</source>
        <translation>
            <numerusform>%1 件のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.step3</source>
        <translation>3. 保存先</translation>
    </message>
    <message>
        <source>batch.chooseFolderButton</source>
        <translation>保存先フォルダを選択…</translation>
    </message>
    <message>
        <source>batch.safetyNote</source>
        <translation>元のファイルは変更されません。結果は常に新しいファイルで、既存のファイルを置き換えることはありません。</translation>
    </message>
    <message numerus="yes">
        <source>batch.progressCount</source>
        <translation>
            <numerusform>%1 / %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done</source>
        <translation>
            <numerusform>完了 %1 件・%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done/%2</source>
        <translation>
            <numerusform>失敗 %2 件</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.revealInFinder</source>
        <translation>フォルダで表示</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>削除</translation>
    </message>
    <message numerus="yes">
        <source>batch.notReached</source>
        <translation>
            <numerusform>キャンセル: %1 個は未処理</numerusform>
        </translation>
    </message>
</context>
</TS>
