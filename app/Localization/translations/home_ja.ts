<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir PDF…</source>
        <translation>PDF を開く…</translation>
    </message>
    <message>
        <source>batch.subtitle</source>
        <translation>プリセットを複数のファイルに一度に適用</translation>
    </message>
    <message>
        <source>batch.title</source>
        <translation>一括処理</translation>
    </message>
    <message>
        <source>certSign.cardSubtitle</source>
        <translation>デジタル証明書で PDF に署名（PAdES）</translation>
    </message>
    <message>
        <source>certSign.title</source>
        <translation>証明書で署名</translation>
    </message>
    <message>
        <source>home.drop.hint</source>
        <translation>ここに PDF をドロップするか、開いてください</translation>
    </message>
    <message>
        <source>home.local.badge</source>
        <translation>完全にローカル · ネットワーク不要</translation>
    </message>
    <message>
        <source>home.recent.open</source>
        <translation>「%1」を開く</translation>
    </message>
    <message>
        <source>home.recents.title</source>
        <translation>最近のファイル</translation>
    </message>
    <message>
        <source>home.tagline</source>
        <translation>コンピュータ上で、オフラインで動く PDF ツール。</translation>
    </message>
    <message>
        <source>Rota, une, protege y transforma tu PDF sin que salga de tu Mac.</source>
        <translation>PDF の回転、結合、保護、変換を、ファイルをコンピュータの外に出さずに行えます。</translation>
    </message>
    <message>
        <source>watch.cardSubtitle</source>
        <translation>フォルダ内の新しい PDF を自動で処理</translation>
    </message>
    <message>
        <source>watch.title</source>
        <translation>監視フォルダ</translation>
    </message>
</context>
</TS>
