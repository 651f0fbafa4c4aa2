<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Anotación editada.</source>
        <translation>注釈を編集しました。</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation>添付ファイル</translation>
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
        <translation>PDF は暗号化されています。パスワードを使って開いてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>engine.error.internal</source>
        <translation>PDF エンジンの内部エラーです。</translation>
    </message>
    <message>
        <source>engine.error.invalidArgument</source>
        <translation>操作のオプションが無効です。</translation>
    </message>
    <message>
        <source>engine.error.limit</source>
        <translation>PDF が処理できるサイズまたは複雑さの上限を超えています。</translation>
    </message>
    <message>
        <source>engine.error.parse</source>
        <translation>PDF を読み込めませんでした。ファイルが破損しているか、PDF ではありません。</translation>
    </message>
    <message>
        <source>engine.error.wrongPassword</source>
        <translation>パスワードが正しくありません。</translation>
    </message>
    <message>
        <source>engine.error.write</source>
        <translation>結果の PDF を作成できませんでした。</translation>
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
        <translation>「%1」を保存できませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>search.matchCount</source>
        <translation>
            <numerusform>%1 件一致</numerusform>
        </translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cabecera/pie aplicados.</source>
        <translation>ヘッダーとフッターを適用しました。</translation>
    </message>
    <message>
        <source>Marca de agua aplicada.</source>
        <translation>透かしを適用しました。</translation>
    </message>
    <message>
        <source>Marcadores añadidos.</source>
        <translation>しおりを追加しました。</translation>
    </message>
    <message>
        <source>No se pudo abrir el PDF.</source>
        <translation>PDF を開けませんでした。</translation>
    </message>
    <message>
        <source>No se pudo recargar el documento tras aplicar el cambio.</source>
        <translation>変更を適用した後、ドキュメントを再読み込みできませんでした。</translation>
    </message>
    <message>
        <source>Numeración de páginas aplicada.</source>
        <translation>ページ番号を適用しました。</translation>
    </message>
    <message>
        <source>Orden de páginas aplicado.</source>
        <translation>ページの順序を適用しました。</translation>
    </message>
    <message>
        <source>PDF añadido/unido.</source>
        <translation>PDF を追加して結合しました。</translation>
    </message>
    <message>
        <source>PDF creado a partir de las imágenes.</source>
        <translation>画像から PDF を作成しました。</translation>
    </message>
    <message>
        <source>PDF desbloqueado.</source>
        <translation>PDF のロックを解除しました。</translation>
    </message>
    <message>
        <source>PDF protegido con contraseña.</source>
        <translation>PDF をパスワードで保護しました。</translation>
    </message>
    <message>
        <source>Páginas eliminadas.</source>
        <translation>ページを削除しました。</translation>
    </message>
    <message>
        <source>Recorte aplicado.</source>
        <translation>トリミングを適用しました。</translation>
    </message>
    <message>
        <source>Rotación aplicada.</source>
        <translation>回転を適用しました。</translation>
    </message>
    <message>
        <source>Sin título</source>
        <translation>無題</translation>
    </message>
    <message numerus="yes">
        <source>attachments.added</source>
        <translation>
            <numerusform>添付ファイルを %1 件追加しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.extracted</source>
        <translation>添付ファイルを「%1」として保存しました。</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removed</source>
        <translation>
            <numerusform>添付ファイルを %1 件削除しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.compress.alreadyOptimal</source>
        <translation>PDF はすでに最適化されていたため、変更していません。</translation>
    </message>
    <message>
        <source>doc.compress.success</source>
        <translation>PDF を圧縮しました（%1 バイト → %2 バイト）。</translation>
    </message>
    <message>
        <source>doc.encrypted.removeButton</source>
        <translation>保護を解除</translation>
    </message>
    <message>
        <source>doc.encrypted.removeMessage</source>
        <translation>このツールは暗号化された PDF では使用できません。開くためのパスワードを削除してから（この操作は取り消せます）、ツールを適用します。</translation>
    </message>
    <message>
        <source>doc.encrypted.removeTitle</source>
        <translation>PDF の保護を解除しますか？</translation>
    </message>
    <message>
        <source>doc.extract.success</source>
        <translation>ページを「%1」に抽出しました。</translation>
    </message>
    <message numerus="yes">
        <source>doc.extractText.success</source>
        <translation>
            <numerusform>テキストを抽出しました（%1 文字）。</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.pdfToImages.pagesMissing</source>
        <translation>要求したページの一部がエンジンから返されなかったため、書き出しは完了していません。</translation>
    </message>
    <message numerus="yes">
        <source>doc.pdfToImages.success</source>
        <translation>
            <numerusform>%1 ページを画像として「%2」に書き出しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.save.noData</source>
        <translation>保存するものがありません。</translation>
    </message>
    <message>
        <source>doc.save.success</source>
        <translation>「%1」を保存しました。</translation>
    </message>
    <message>
        <source>doc.staleResult</source>
        <translation>処理中にドキュメントが変更されたため、結果は適用されませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>doc.stripMetadata.success</source>
        <translation>メタデータを削除しました。</translation>
    </message>
    <message>
        <source>file.documentBase</source>
        <translation>ドキュメント</translation>
    </message>
    <message numerus="yes">
        <source>flatten.partial</source>
        <translation>
            <numerusform>平坦化しました。%1 個のフィールドは平坦化できなかったため、そのままにしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success</source>
        <translation>
            <numerusform>平坦化しました（フォームフィールド %1 個、注釈 %2 個）。</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.go</source>
        <translation>移動</translation>
    </message>
    <message numerus="yes">
        <source>goto.message</source>
        <translation>
            <numerusform>1 から %1 までのページ番号を入力してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.title</source>
        <translation>ページへ移動</translation>
    </message>
    <message numerus="yes">
        <source>images.appended.success</source>
        <translation>
            <numerusform>%1 枚の画像をページとして追加しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success</source>
        <translation>
            <numerusform>%1 ページを %2 枚の用紙に配置しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>output.chooseFolder</source>
        <translation>保存先フォルダーを選択</translation>
    </message>
    <message numerus="yes">
        <source>overlay.success</source>
        <translation>
            <numerusform>%1 ページにオーバーレイを適用しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>password.message</source>
        <translation>この PDF は保護されています。開くにはパスワードを入力してください。</translation>
    </message>
    <message>
        <source>password.placeholder</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>password.title</source>
        <translation>パスワードで保護された PDF</translation>
    </message>
    <message>
        <source>password.unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>password.wrong</source>
        <translation>パスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>removeAnnotations.success</source>
        <translation>注釈を削除しました。</translation>
    </message>
    <message>
        <source>sanitize.success</source>
        <translation>アクティブコンテンツを削除しました。</translation>
    </message>
    <message>
        <source>scalePages.alreadyUniform</source>
        <translation>すべてのページがすでにそのサイズだったため、何も変更していません。</translation>
    </message>
    <message>
        <source>scalePages.success</source>
        <translation>ページを拡大縮小しました。</translation>
    </message>
    <message>
        <source>sign.success</source>
        <translation>%1 ページに署名を配置しました。</translation>
    </message>
    <message>
        <source>speak.noText</source>
        <translation>読み上げるテキストがありません。</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>読み上げています。</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.saved</source>
        <translation>
            <numerusform>分割した %1 個のファイルを「%2」に保存しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>下線を適用しました。</translation>
    </message>
    <message>
        <source>suffix.extractedPages</source>
        <translation>-ページ</translation>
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
    <message>
        <source>unsaved.alert.dontSave</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>unsaved.alert.message</source>
        <translation>保存しないと、変更内容は失われます。</translation>
    </message>
    <message>
        <source>unsaved.alert.newWindow</source>
        <translation>新しいウィンドウで開く</translation>
    </message>
    <message>
        <source>unsaved.alert.save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>unsaved.alert.saveAs</source>
        <translation>名前を付けて保存…</translation>
    </message>
    <message>
        <source>unsaved.alert.title</source>
        <translation>「%1」への変更を保存しますか？</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>output.folderPanel.title</source>
        <translation>保存先フォルダー</translation>
    </message>
    <message>
        <source>save.fixedFolderUnavailable</source>
        <translation>固定の保存先フォルダーを使用できません。ファイルの保存先を選択してください。</translation>
    </message>
</context>
</TS>
