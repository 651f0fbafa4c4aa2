<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Ajustes</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Tessary</source>
        <translation>Tessary</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>El cambio de idioma se aplica al instante, sin reiniciar la app.</source>
        <translation>言語の変更はアプリを再起動せずにすぐ反映されます。</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Carpeta de salida</source>
        <translation>出力先フォルダ</translation>
    </message>
    <message>
        <source>Preguntar siempre</source>
        <translation>毎回確認する</translation>
    </message>
    <message>
        <source>Carpeta fija</source>
        <translation>固定フォルダ</translation>
    </message>
    <message>
        <source>Ninguna carpeta elegida</source>
        <translation>フォルダが選択されていません</translation>
    </message>
    <message>
        <source>Elegir carpeta…</source>
        <translation>フォルダを選択…</translation>
    </message>
    <message>
        <source>Las herramientas guardarán aquí sin preguntar. «Guardar como…» sigue dejándote elegir.</source>
        <translation>ツールは確認せずにここへ保存します。「名前を付けて保存…」では引き続き選べます。</translation>
    </message>
    <message>
        <source>Comportamiento</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Abrir el resultado al terminar</source>
        <translation>完了したら結果を開く</translation>
    </message>
    <message>
        <source>Seleccionado</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>Al abrir un documento</source>
        <translation>文書を開いたとき</translation>
    </message>
    <message>
        <source>Una página</source>
        <translation>1 ページ</translation>
    </message>
    <message>
        <source>Dos páginas</source>
        <translation>2 ページ</translation>
    </message>
    <message>
        <source>Desplazamiento continuo</source>
        <translation>連続スクロール</translation>
    </message>
    <message>
        <source>Portada aparte, como en un libro</source>
        <translation>表紙を単独で表示（本のように）</translation>
    </message>
    <message>
        <source>about.windowTitle</source>
        <translation>Tessary について</translation>
    </message>
    <message>
        <source>Tess</source>
        <translation>Tess</translation>
    </message>
    <message>
        <source>ary</source>
        <translation>ary</translation>
    </message>
    <message>
        <source>✓</source>
        <translation>✓</translation>
    </message>
    <message>
        <source>Tessary contributors</source>
        <translation>Tessary contributors</translation>
    </message>
    <message>
        <source>© Tessary contributors</source>
        <translation>© Tessary contributors</translation>
    </message>
    <message>
        <source>about.description</source>
        <translation>デスクトップのための PDF ツール: 表示、注釈、結合、分割、圧縮、保護、署名をすべて手元のコンピュータで。</translation>
    </message>
    <message>
        <source>about.spec.builtWith</source>
        <translation>使用技術</translation>
    </message>
    <message>
        <source>about.spec.builtWith.value</source>
        <translation>C++20 · Qt 6 · PDFium · qpdf</translation>
    </message>
    <message>
        <source>about.spec.processed</source>
        <translation>処理</translation>
    </message>
    <message>
        <source>about.spec.processed.value</source>
        <translation>お使いのコンピュータ上、オフライン</translation>
    </message>
    <message>
        <source>about.spec.files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>about.spec.files.value</source>
        <translation>コンピュータの外に出ません</translation>
    </message>
    <message>
        <source>about.spec.tracking</source>
        <translation>トラッキング</translation>
    </message>
    <message>
        <source>about.spec.tracking.value</source>
        <translation>なし、テレメトリなし</translation>
    </message>
    <message>
        <source>about.spec.tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>about.spec.tools.value</source>
        <translation>26 のツール、14 言語</translation>
    </message>
    <message>
        <source>about.publishedBy</source>
        <translation>発行元</translation>
    </message>
    <message>
        <source>about.madeWith</source>
        <translation>オープンソースソフトウェアで作られています。各コンポーネントはそれぞれのライセンスに従います。</translation>
    </message>
    <message>
        <source>about.link.licenses</source>
        <translation>オープンソースに関する通知</translation>
    </message>
    <message>
        <source>about.link.website</source>
        <translation>ウェブサイト</translation>
    </message>
    <message>
        <source>about.link.privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>about.link.terms</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>about.link.support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>about.footer.tag</source>
        <translation>Linux 向け</translation>
    </message>
    <message>
        <source>licenses.windowTitle</source>
        <translation>オープンソースに関する通知</translation>
    </message>
    <message>
        <source>licenses.unavailable</source>
        <translation>このコピーのプログラムではオープンソースに関する通知を利用できません。</translation>
    </message>
</context>
</TS>
