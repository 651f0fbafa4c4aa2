<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Amarillo</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>annotate.selected.hint</source>
        <translation>تم تحديد التعليق التوضيحي: اسحبه لنقله أو اضغط Delete لحذفه.</translation>
    </message>
    <message>
        <source>Anotación eliminada.</source>
        <translation>تم حذف التعليق التوضيحي.</translation>
    </message>
    <message>
        <source>Anotación movida.</source>
        <translation>تم نقل التعليق التوضيحي.</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Dibujar</source>
        <translation>رسم</translation>
    </message>
    <message>
        <source>Hecho</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>link.open.confirm</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>link.open.message</source>
        <translation>سيُفتح %1 في التطبيق الافتراضي.</translation>
    </message>
    <message>
        <source>link.open.title</source>
        <translation>فتح الرابط؟</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <source>Nueva nota</source>
        <translation>ملاحظة جديدة</translation>
    </message>
    <message>
        <source>Resaltar</source>
        <translation>تظليل</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Rosa</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>Salir del modo anotación</source>
        <translation>الخروج من وضع التعليقات التوضيحية</translation>
    </message>
    <message>
        <source>search.counter</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>search.findNext</source>
        <translation>التطابق التالي</translation>
    </message>
    <message>
        <source>search.findPrevious</source>
        <translation>التطابق السابق</translation>
    </message>
    <message>
        <source>search.noResults</source>
        <translation>لا نتائج</translation>
    </message>
    <message>
        <source>search.placeholder</source>
        <translation>البحث في المستند</translation>
    </message>
    <message>
        <source>Subrayar</source>
        <translation>تسطير</translation>
    </message>
    <message>
        <source>Tachar</source>
        <translation>شطب</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>viewer.pagesArea</source>
        <translation>صفحات المستند</translation>
    </message>
    <message numerus="yes">
        <source>search.searching</source>
        <translation>
            <numerusform>جارٍ البحث… عُثر على %1</numerusform>
            <numerusform>جارٍ البحث… عُثر على %1</numerusform>
            <numerusform>جارٍ البحث… عُثر على %1</numerusform>
            <numerusform>جارٍ البحث… عُثر على %1</numerusform>
            <numerusform>جارٍ البحث… عُثر على %1</numerusform>
            <numerusform>جارٍ البحث… عُثر على %1</numerusform>
        </translation>
    </message>
    <message>
        <source>viewer.pageUndrawable</source>
        <translation>لا يمكن عرض هذه الصفحة: رسمها يتطلب ذاكرة أكثر مما يُسمح به للصفحة الواحدة.</translation>
    </message>
</context>
</TS>
