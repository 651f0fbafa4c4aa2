<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Ajustes</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Tessary</source>
        <translation>Tessary</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>El cambio de idioma se aplica al instante, sin reiniciar la app.</source>
        <translation>يُطبَّق تغيير اللغة فورًا دون إعادة تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Carpeta de salida</source>
        <translation>مجلد الوجهة</translation>
    </message>
    <message>
        <source>Preguntar siempre</source>
        <translation>السؤال دائمًا</translation>
    </message>
    <message>
        <source>Carpeta fija</source>
        <translation>مجلد ثابت</translation>
    </message>
    <message>
        <source>Ninguna carpeta elegida</source>
        <translation>لم يُختر أي مجلد</translation>
    </message>
    <message>
        <source>Elegir carpeta…</source>
        <translation>اختيار مجلد…</translation>
    </message>
    <message>
        <source>Las herramientas guardarán aquí sin preguntar. «Guardar como…» sigue dejándote elegir.</source>
        <translation>ستحفظ الأدوات هنا دون سؤال. يظل «حفظ باسم…» يتيح لك الاختيار.</translation>
    </message>
    <message>
        <source>Comportamiento</source>
        <translation>السلوك</translation>
    </message>
    <message>
        <source>Abrir el resultado al terminar</source>
        <translation>فتح النتيجة عند الانتهاء</translation>
    </message>
    <message>
        <source>Seleccionado</source>
        <translation>محدد</translation>
    </message>
    <message>
        <source>Al abrir un documento</source>
        <translation>عند فتح مستند</translation>
    </message>
    <message>
        <source>Una página</source>
        <translation>صفحة واحدة</translation>
    </message>
    <message>
        <source>Dos páginas</source>
        <translation>صفحتان</translation>
    </message>
    <message>
        <source>Desplazamiento continuo</source>
        <translation>تمرير متواصل</translation>
    </message>
    <message>
        <source>Portada aparte, como en un libro</source>
        <translation>الغلاف وحده كما في الكتاب</translation>
    </message>
    <message>
        <source>about.windowTitle</source>
        <translation>حول Tessary</translation>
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
        <translation>أدوات PDF لسطح مكتبك: العرض والتعليق والدمج والتقسيم والضغط والحماية والتوقيع، وكل ذلك على حاسوبك.</translation>
    </message>
    <message>
        <source>about.spec.builtWith</source>
        <translation>بُني باستخدام</translation>
    </message>
    <message>
        <source>about.spec.builtWith.value</source>
        <translation>C++20 · Qt 6 · PDFium · qpdf</translation>
    </message>
    <message>
        <source>about.spec.processed</source>
        <translation>المعالجة</translation>
    </message>
    <message>
        <source>about.spec.processed.value</source>
        <translation>على حاسوبك، دون اتصال</translation>
    </message>
    <message>
        <source>about.spec.files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>about.spec.files.value</source>
        <translation>لا تغادر حاسوبك أبدًا</translation>
    </message>
    <message>
        <source>about.spec.tracking</source>
        <translation>التتبع</translation>
    </message>
    <message>
        <source>about.spec.tracking.value</source>
        <translation>لا يوجد، بلا قياس عن بُعد</translation>
    </message>
    <message>
        <source>about.spec.tools</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>about.spec.tools.value</source>
        <translation>٢٦ أداة بـ ١٤ لغة</translation>
    </message>
    <message>
        <source>about.publishedBy</source>
        <translation>الناشر</translation>
    </message>
    <message>
        <source>about.madeWith</source>
        <translation>صُنع ببرمجيات مفتوحة المصدر؛ ويحتفظ كل مكوّن بترخيصه.</translation>
    </message>
    <message>
        <source>about.link.licenses</source>
        <translation>إشعارات المصادر المفتوحة</translation>
    </message>
    <message>
        <source>about.link.website</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>about.link.privacy</source>
        <translation>الخصوصية</translation>
    </message>
    <message>
        <source>about.link.terms</source>
        <translation>الشروط</translation>
    </message>
    <message>
        <source>about.link.support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>about.footer.tag</source>
        <translation>صُنع لنظام Linux</translation>
    </message>
    <message>
        <source>licenses.windowTitle</source>
        <translation>إشعارات المصادر المفتوحة</translation>
    </message>
    <message>
        <source>licenses.unavailable</source>
        <translation>إشعارات المصادر المفتوحة غير متاحة في هذه النسخة من البرنامج.</translation>
    </message>
</context>
</TS>
