<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Activar modo lectura</source>
        <translation>Okuma modunu aç</translation>
    </message>
    <message>
        <source>Ajustar a la ventana</source>
        <translation>Pencereye sığdır</translation>
    </message>
    <message>
        <source>Anotar</source>
        <translation>Ek açıklama ekle</translation>
    </message>
    <message>
        <source>Anotar el documento</source>
        <translation>Belgeye ek açıklama ekle</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Guardar como…</source>
        <translation>Farklı kaydet…</translation>
    </message>
    <message>
        <source>Imprimir el documento</source>
        <translation>Belgeyi yazdır</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Yazdır…</translation>
    </message>
    <message>
        <source>Modo lectura</source>
        <translation>Okuma modu</translation>
    </message>
    <message>
        <source>Mostrar panel de herramientas</source>
        <translation>Araç panelini göster</translation>
    </message>
    <message>
        <source>Ocultar panel de herramientas</source>
        <translation>Araç panelini gizle</translation>
    </message>
    <message>
        <source>Procesando…</source>
        <translation>İşleniyor…</translation>
    </message>
    <message>
        <source>Salir del modo lectura</source>
        <translation>Okuma modundan çık</translation>
    </message>
    <message>
        <source>tab.tearOff.done</source>
        <translation>Sekme yeni bir pencereye taşındı.</translation>
    </message>
    <message>
        <source>tools.togglePanel.hint</source>
        <translation>Belgenin sağındaki araçları gösterir veya gizler.</translation>
    </message>
    <message>
        <source>view.fitWidth</source>
        <translation>Genişliğe sığdır</translation>
    </message>
    <message>
        <source>view.zoomIn</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>view.zoomOut</source>
        <translation>Uzaklaştır</translation>
    </message>
</context>
</TS>
