<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Ajustes</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Tessary</source>
        <translation>Tessary</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>El cambio de idioma se aplica al instante, sin reiniciar la app.</source>
        <translation>Dil değişikliği uygulamayı yeniden başlatmadan hemen uygulanır.</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Carpeta de salida</source>
        <translation>Çıktı klasörü</translation>
    </message>
    <message>
        <source>Preguntar siempre</source>
        <translation>Her zaman sor</translation>
    </message>
    <message>
        <source>Carpeta fija</source>
        <translation>Sabit klasör</translation>
    </message>
    <message>
        <source>Ninguna carpeta elegida</source>
        <translation>Klasör seçilmedi</translation>
    </message>
    <message>
        <source>Elegir carpeta…</source>
        <translation>Klasör seç…</translation>
    </message>
    <message>
        <source>Las herramientas guardarán aquí sin preguntar. «Guardar como…» sigue dejándote elegir.</source>
        <translation>Araçlar sormadan buraya kaydeder. “Farklı kaydet…” yine de seçmenize izin verir.</translation>
    </message>
    <message>
        <source>Comportamiento</source>
        <translation>Davranış</translation>
    </message>
    <message>
        <source>Abrir el resultado al terminar</source>
        <translation>Bitince sonucu aç</translation>
    </message>
    <message>
        <source>Seleccionado</source>
        <translation>Seçili</translation>
    </message>
    <message>
        <source>Al abrir un documento</source>
        <translation>Bir belge açıldığında</translation>
    </message>
    <message>
        <source>Una página</source>
        <translation>Tek sayfa</translation>
    </message>
    <message>
        <source>Dos páginas</source>
        <translation>İki sayfa</translation>
    </message>
    <message>
        <source>Desplazamiento continuo</source>
        <translation>Sürekli kaydırma</translation>
    </message>
    <message>
        <source>Portada aparte, como en un libro</source>
        <translation>Kapak ayrı, kitaptaki gibi</translation>
    </message>
    <message>
        <source>about.windowTitle</source>
        <translation>Tessary hakkında</translation>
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
        <translation>Masaüstünüz için PDF araçları: görüntüleme, ek açıklama ekleme, birleştirme, bölme, sıkıştırma, koruma ve imzalama; hepsi kendi bilgisayarınızda.</translation>
    </message>
    <message>
        <source>about.spec.builtWith</source>
        <translation>Kullanılan teknolojiler</translation>
    </message>
    <message>
        <source>about.spec.builtWith.value</source>
        <translation>C++20 · Qt 6 · PDFium · qpdf</translation>
    </message>
    <message>
        <source>about.spec.processed</source>
        <translation>İşleme</translation>
    </message>
    <message>
        <source>about.spec.processed.value</source>
        <translation>Bilgisayarınızda, çevrimdışı</translation>
    </message>
    <message>
        <source>about.spec.files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>about.spec.files.value</source>
        <translation>Bilgisayarınızdan asla çıkmaz</translation>
    </message>
    <message>
        <source>about.spec.tracking</source>
        <translation>İzleme</translation>
    </message>
    <message>
        <source>about.spec.tracking.value</source>
        <translation>Yok, telemetri yok</translation>
    </message>
    <message>
        <source>about.spec.tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>about.spec.tools.value</source>
        <translation>14 dilde 26 araç</translation>
    </message>
    <message>
        <source>about.publishedBy</source>
        <translation>Yayıncı</translation>
    </message>
    <message>
        <source>about.madeWith</source>
        <translation>Açık kaynaklı yazılımla yapıldı; her bileşen kendi lisansını korur.</translation>
    </message>
    <message>
        <source>about.link.licenses</source>
        <translation>Açık kaynak bildirimleri</translation>
    </message>
    <message>
        <source>about.link.website</source>
        <translation>Web sitesi</translation>
    </message>
    <message>
        <source>about.link.privacy</source>
        <translation>Gizlilik</translation>
    </message>
    <message>
        <source>about.link.terms</source>
        <translation>Koşullar</translation>
    </message>
    <message>
        <source>about.link.support</source>
        <translation>Destek</translation>
    </message>
    <message>
        <source>about.footer.tag</source>
        <translation>Linux için yapıldı</translation>
    </message>
    <message>
        <source>licenses.windowTitle</source>
        <translation>Açık kaynak bildirimleri</translation>
    </message>
    <message>
        <source>licenses.unavailable</source>
        <translation>Açık kaynak bildirimleri programın bu kopyasında bulunmuyor.</translation>
    </message>
</context>
</TS>
