<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Aceptar</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Anotación editada.</source>
        <translation>Açıklama düzenlendi.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>Çizim eklendi.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>Notu düzenle</translation>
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
        <translation>Metni yazın…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>Notu yazın…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>Not eklendi.</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>Vurgulama uygulandı.</translation>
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
        <translation>Okunacak metin yok.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>Sesli okunuyor.</translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>Altı çizme uygulandı.</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>Üstü çizme uygulandı.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>Metin eklendi.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>Serbest metin</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>İptal</translation>
    </message>
</context>
</TS>
