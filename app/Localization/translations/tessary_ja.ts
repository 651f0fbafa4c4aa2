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
        <translation>変更を適用した後、文書を再読み込みできませんでした。</translation>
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
        <translation>PDF を圧縮しました（%1 バイト → %2）。</translation>
    </message>
    <message numerus="yes">
        <source>doc.compress.success/%2</source>
        <translation>
            <numerusform>%2 バイト</numerusform>
        </translation>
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
        <translation>処理中に文書が変更されたため、結果は適用されませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>doc.stripMetadata.success</source>
        <translation>メタデータを削除しました。</translation>
    </message>
    <message>
        <source>file.documentBase</source>
        <translation>文書</translation>
    </message>
    <message numerus="yes">
        <source>flatten.partial</source>
        <translation>
            <numerusform>フラット化しました。%1 個のフィールドはフラット化できなかったため、そのままにしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success</source>
        <translation>
            <numerusform>フラット化しました。フォームフィールド %1 件、%2。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success/%2</source>
        <translation>
            <numerusform>注釈 %2 件</numerusform>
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
            <numerusform>%1 ページを %2の用紙に配置しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success/%2</source>
        <translation>
            <numerusform>%2 枚</numerusform>
        </translation>
    </message>
    <message>
        <source>output.chooseFolder</source>
        <translation>保存先フォルダを選択</translation>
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
            <numerusform>分割した %1 件のファイルを「%2」に保存しました。</numerusform>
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
        <translation>新しいウインドウで開く</translation>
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
        <translation>保存先フォルダ</translation>
    </message>
    <message>
        <source>save.fixedFolderUnavailable</source>
        <translation>固定の保存先フォルダを使用できません。ファイルの保存先を選択してください。</translation>
    </message>
    <message>
        <source>category.organize</source>
        <translation>整理</translation>
    </message>
    <message>
        <source>category.convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>category.edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>category.secure</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>tool.merge.title</source>
        <translation>PDF を結合</translation>
    </message>
    <message>
        <source>tool.merge.subtitle</source>
        <translation>複数の PDF を 1 つの文書にまとめます。</translation>
    </message>
    <message>
        <source>tool.split.title</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>tool.split.subtitle</source>
        <translation>ページや範囲を新しい文書に分けます。</translation>
    </message>
    <message>
        <source>tool.rotate.title</source>
        <translation>ページを回転</translation>
    </message>
    <message>
        <source>tool.rotate.subtitle</source>
        <translation>選んだページを 90 度ずつ回転します。</translation>
    </message>
    <message>
        <source>tool.reorder.title</source>
        <translation>ページを並べ替え</translation>
    </message>
    <message>
        <source>tool.reorder.subtitle</source>
        <translation>ページの順序を変えます。</translation>
    </message>
    <message>
        <source>tool.crop.title</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>tool.crop.subtitle</source>
        <translation>ページの余白を切り取ります。</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.title</source>
        <translation>画像から PDF</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.subtitle</source>
        <translation>画像を 1 つの PDF 文書にまとめます。</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.title</source>
        <translation>PDF から画像</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.subtitle</source>
        <translation>各ページを PNG または JPEG 画像として書き出します。</translation>
    </message>
    <message>
        <source>tool.extract-text.title</source>
        <translation>テキストを抽出</translation>
    </message>
    <message>
        <source>tool.extract-text.subtitle</source>
        <translation>文書のテキストをプレーンテキストとして保存します。</translation>
    </message>
    <message>
        <source>tool.page-numbers.title</source>
        <translation>ページ番号</translation>
    </message>
    <message>
        <source>tool.page-numbers.subtitle</source>
        <translation>選んだ書式と位置でページに番号を付けます。</translation>
    </message>
    <message>
        <source>tool.header-footer.title</source>
        <translation>ヘッダーとフッター</translation>
    </message>
    <message>
        <source>tool.header-footer.subtitle</source>
        <translation>各ページの上または下にテキストを追加します。</translation>
    </message>
    <message>
        <source>tool.watermark.title</source>
        <translation>透かし</translation>
    </message>
    <message>
        <source>tool.watermark.subtitle</source>
        <translation>ページにテキストを重ねて入れます。</translation>
    </message>
    <message>
        <source>tool.bookmarks.title</source>
        <translation>しおり</translation>
    </message>
    <message>
        <source>tool.bookmarks.subtitle</source>
        <translation>文書のしおりを作成・編集します。</translation>
    </message>
    <message>
        <source>tool.protect.title</source>
        <translation>パスワードで保護</translation>
    </message>
    <message>
        <source>tool.protect.subtitle</source>
        <translation>文書を暗号化し、できる操作を制限します。</translation>
    </message>
    <message>
        <source>tool.unlock.title</source>
        <translation>パスワードを解除</translation>
    </message>
    <message>
        <source>tool.unlock.subtitle</source>
        <translation>開いている文書からパスワードを外します。</translation>
    </message>
    <message>
        <source>tool.compress.title</source>
        <translation>圧縮</translation>
    </message>
    <message>
        <source>tool.compress.subtitle</source>
        <translation>ファイルを小さくします。</translation>
    </message>
    <message>
        <source>tool.pdf-info.title</source>
        <translation>PDF 情報</translation>
    </message>
    <message>
        <source>tool.pdf-info.subtitle</source>
        <translation>文書のメタデータ、フォント、構造を表示します。</translation>
    </message>
    <message>
        <source>tool.sanitize.title</source>
        <translation>文書をクリーンアップ</translation>
    </message>
    <message>
        <source>tool.sanitize.subtitle</source>
        <translation>スクリプト、自動アクション、その他のアクティブコンテンツを削除します。</translation>
    </message>
    <message>
        <source>tool.remove-annotations.title</source>
        <translation>注釈を削除</translation>
    </message>
    <message>
        <source>tool.remove-annotations.subtitle</source>
        <translation>コメント、ハイライトなどの注釈を消去します。</translation>
    </message>
    <message>
        <source>tool.scale-pages.title</source>
        <translation>ページを拡大縮小</translation>
    </message>
    <message>
        <source>tool.scale-pages.subtitle</source>
        <translation>ページを別の用紙サイズに合わせます。</translation>
    </message>
    <message>
        <source>tool.n-up.title</source>
        <translation>1 枚に複数ページ</translation>
    </message>
    <message>
        <source>tool.n-up.subtitle</source>
        <translation>各用紙に 2、4 またはそれ以上のページを配置します。</translation>
    </message>
    <message>
        <source>tool.overlay.title</source>
        <translation>PDF を重ねる</translation>
    </message>
    <message>
        <source>tool.overlay.subtitle</source>
        <translation>別の PDF のページをこの文書のページの上または下に重ねます。</translation>
    </message>
    <message>
        <source>tool.flatten.title</source>
        <translation>フラット化</translation>
    </message>
    <message>
        <source>tool.flatten.subtitle</source>
        <translation>フォームと注釈を固定のページ内容に変えます。</translation>
    </message>
    <message>
        <source>tool.split-by-size.title</source>
        <translation>サイズで分割</translation>
    </message>
    <message>
        <source>tool.split-by-size.subtitle</source>
        <translation>文書を指定サイズ以下の部分に分けます。</translation>
    </message>
    <message>
        <source>tool.add-attachments.title</source>
        <translation>ファイルを添付</translation>
    </message>
    <message>
        <source>tool.add-attachments.subtitle</source>
        <translation>PDF の中にファイルを埋め込みます。</translation>
    </message>
    <message>
        <source>tool.sign.title</source>
        <translation>署名画像</translation>
    </message>
    <message>
        <source>tool.sign.subtitle</source>
        <translation>ページに署名の画像を配置します。</translation>
    </message>
    <message>
        <source>tool.image-convert.title</source>
        <translation>画像を変換</translation>
    </message>
    <message>
        <source>tool.image-convert.subtitle</source>
        <translation>PNG、JPEG、WebP、SVG 画像の形式を変更します。</translation>
    </message>
    <message>
        <source>doc.onlyProtectionRemoved</source>
        <translation>保護を解除しました。ツールが変更する箇所はほかにありませんでした。</translation>
    </message>
    <message>
        <source>print.noPages</source>
        <translation>印刷するページが選ばれていません。</translation>
    </message>
    <message>
        <source>print.progress</source>
        <translation>印刷するページを準備しています…</translation>
    </message>
    <message>
        <source>print.failed</source>
        <translation>文書を印刷できませんでした: %1</translation>
    </message>
    <message>
        <source>doc.add.needsPassword</source>
        <translation>「%1」にはパスワードが必要です。先に開いてロックを解除してください。</translation>
    </message>
    <message>
        <source>doc.open.notPdf</source>
        <translation>「%1」を開けませんでした。PDF ではないか、破損しています。</translation>
    </message>
    <message>
        <source>doc.open.unreadable</source>
        <translation>「%1」を開けませんでした: %2</translation>
    </message>
</context>
</TS>
