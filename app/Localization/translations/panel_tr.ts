<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Herramientas</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>toolsearch.placeholder</source>
        <translation>Araç ara</translation>
    </message>
    <message>
        <source>Limpiar</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Elige una herramienta para ver sus opciones.</source>
        <translation>Seçeneklerini görmek için bir araç seçin.</translation>
    </message>
    <message>
        <source>toolsearch.noResults</source>
        <translation>Aramayla eşleşen araç yok.</translation>
    </message>
    <message>
        <source>Expandido</source>
        <translation>Genişletilmiş</translation>
    </message>
    <message>
        <source>Colapsado</source>
        <translation>Daraltılmış</translation>
    </message>
    <message>
        <source>Procesado 100% en este dispositivo — cero red</source>
        <translation>Tamamen bu cihazda işlenir — ağ yok</translation>
    </message>
    <message>
        <source>file.removeNamed</source>
        <translation>“%1” öğesini kaldır</translation>
    </message>
    <message>
        <source>Se aplicará a todas las páginas.</source>
        <translation>Tüm sayfalara uygulanır.</translation>
    </message>
    <message>
        <source>tools.formUnavailable</source>
        <translation>Bu aracın seçenekleri bu sürümde kullanılamıyor.</translation>
    </message>
    <message numerus="yes">
        <source>doc.scope.selectedPages</source>
        <translation>
            <numerusform>Seçili %1 sayfaya uygulanır.</numerusform>
        </translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Este archivo nunca sale de tu Mac. La app no hace ninguna petición de red al procesarlo.</source>
        <translation>Bu dosya bilgisayarınızdan asla çıkmaz. Uygulama işlerken hiçbir ağ isteği yapmaz.</translation>
    </message>
    <message>
        <source>¿Borrar las páginas seleccionadas?</source>
        <translation>Seçili sayfalar silinsin mi?</translation>
    </message>
    <message>
        <source>toolsPanel.close</source>
        <translation>Araçlar panelini kapat</translation>
    </message>
</context>
</TS>
