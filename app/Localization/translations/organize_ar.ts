<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Añadir PDF(s)…</source>
        <translation>إضافة ملفات PDF…</translation>
    </message>
    <message>
        <source>Abre un selector de ficheros y los une al documento abierto (o crea uno nuevo si no hay ninguno).</source>
        <translation>يفتح منتقي الملفات ويدمجها مع المستند المفتوح (أو ينشئ مستندًا جديدًا إن لم يكن هناك مستند مفتوح).</translation>
    </message>
    <message>
        <source>Extraer páginas seleccionadas</source>
        <translation>استخراج الصفحات المحددة</translation>
    </message>
    <message>
        <source>Exporta las páginas marcadas en el rail de miniaturas a un PDF nuevo.</source>
        <translation>يصدّر الصفحات المعلَّمة في شريط المصغرات إلى ملف PDF جديد.</translation>
    </message>
    <message>
        <source>Borrar páginas seleccionadas</source>
        <translation>حذف الصفحات المحددة</translation>
    </message>
    <message>
        <source>Elimina del documento abierto las páginas marcadas en el rail de miniaturas.</source>
        <translation>يزيل الصفحات المعلَّمة في شريط المصغرات من المستند المفتوح.</translation>
    </message>
    <message>
        <source>reorder.dragHint</source>
        <translation>اسحب المصغرات في الشريط الجانبي لتغيير ترتيب الصفحات.</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>bookmarks.removeEntry</source>
        <translation>إزالة الإشارة المرجعية</translation>
    </message>
    <message>
        <source>+ Añadir marcador</source>
        <translation>+ إضافة إشارة مرجعية</translation>
    </message>
    <message numerus="yes">
        <source>bookmarks.invalidPages</source>
        <translation>
            <numerusform>%1 إشارة مرجعية صفحتها غير صالحة أو بلا عنوان.</numerusform>
            <numerusform>إشارة مرجعية واحدة صفحتها غير صالحة أو بلا عنوان.</numerusform>
            <numerusform>إشارتان مرجعيتان صفحتاهما غير صالحة أو بلا عنوان.</numerusform>
            <numerusform>%1 إشارات مرجعية صفحاتها غير صالحة أو بلا عنوان.</numerusform>
            <numerusform>%1 إشارة مرجعية صفحاتها غير صالحة أو بلا عنوان.</numerusform>
            <numerusform>%1 إشارة مرجعية صفحاتها غير صالحة أو بلا عنوان.</numerusform>
        </translation>
    </message>
    <message>
        <source>Añadir marcadores</source>
        <translation>إضافة الإشارات المرجعية</translation>
    </message>
    <message>
        <source>Añadiendo…</source>
        <translation>جارٍ الإضافة…</translation>
    </message>
    <message>
        <source>Capítulo 1</source>
        <translation>الفصل ١</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>جديد</translation>
    </message>
</context>
</TS>
