<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Abrir un PDF</source>
        <translation>فتح ملف PDF</translation>
    </message>
    <message>
        <source>Aplicar orden</source>
        <translation>تطبيق الترتيب</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Deshacer el último cambio</source>
        <translation>التراجع عن آخر تغيير</translation>
    </message>
    <message numerus="yes">
        <source>doc.selection.count</source>
        <translation>
            <numerusform>لا صفحات محددة</numerusform>
            <numerusform>صفحة واحدة محددة</numerusform>
            <numerusform>صفحتان محددتان</numerusform>
            <numerusform>%1 صفحات محددة</numerusform>
            <numerusform>%1 صفحة محددة</numerusform>
            <numerusform>%1 صفحة محددة</numerusform>
        </translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>outline.empty</source>
        <translation>لا يحتوي هذا المستند على مخطط.</translation>
    </message>
    <message>
        <source>page.indicator</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>Quitar selección</source>
        <translation>إلغاء التحديد</translation>
    </message>
    <message>
        <source>rail.mode</source>
        <translation>محتوى الشريط الجانبي</translation>
    </message>
    <message>
        <source>rail.moved</source>
        <translation>نُقلت الصفحة %1 إلى الموضع %2</translation>
    </message>
    <message>
        <source>rail.moveDown</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>rail.moveToEnd</source>
        <translation>نقل إلى النهاية</translation>
    </message>
    <message>
        <source>rail.moveToStart</source>
        <translation>نقل إلى البداية</translation>
    </message>
    <message>
        <source>rail.moveUp</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>rail.outline</source>
        <translation>المخطط</translation>
    </message>
    <message>
        <source>rail.pageLabel</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>rail.thumbnails</source>
        <translation>الصور المصغرة</translation>
    </message>
    <message>
        <source>tab.a11y.active</source>
        <translation>علامة التبويب النشطة</translation>
    </message>
    <message>
        <source>tab.a11y.modified</source>
        <translation>تغييرات غير محفوظة</translation>
    </message>
    <message>
        <source>tab.all</source>
        <translation>كل علامات التبويب</translation>
    </message>
    <message>
        <source>tab.list</source>
        <translation>المستندات المفتوحة</translation>
    </message>
    <message>
        <source>tab.close</source>
        <translation>إغلاق علامة التبويب</translation>
    </message>
    <message>
        <source>tab.close.named</source>
        <translation>إغلاق %1</translation>
    </message>
    <message>
        <source>tab.new</source>
        <translation>علامة تبويب جديدة</translation>
    </message>
    <message>
        <source>tab.tearOff</source>
        <translation>نقل إلى نافذة جديدة</translation>
    </message>
    <message>
        <source>view.goToPage</source>
        <translation>الانتقال إلى صفحة</translation>
    </message>
    <message>
        <source>view.zoomField.hint</source>
        <translation>التكبير بالنسبة المئوية: اكتب قيمة واضغط Enter</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>العودة إلى الرئيسية</translation>
    </message>
    <message>
        <source>rail.pageList</source>
        <translation>مصغّرات الصفحات</translation>
    </message>
</context>
</TS>
