<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Herramientas</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>toolsearch.placeholder</source>
        <translation>البحث عن أداة</translation>
    </message>
    <message>
        <source>Limpiar</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Elige una herramienta para ver sus opciones.</source>
        <translation>اختر أداة لعرض خياراتها.</translation>
    </message>
    <message>
        <source>toolsearch.noResults</source>
        <translation>لا توجد أداة تطابق البحث.</translation>
    </message>
    <message>
        <source>Expandido</source>
        <translation>موسّع</translation>
    </message>
    <message>
        <source>Colapsado</source>
        <translation>مطويّ</translation>
    </message>
    <message>
        <source>Procesado 100% en este dispositivo — cero red</source>
        <translation>المعالجة ١٠٠٪ على هذا الجهاز — بلا شبكة</translation>
    </message>
    <message>
        <source>file.removeNamed</source>
        <translation>إزالة «%1»</translation>
    </message>
    <message>
        <source>Se aplicará a todas las páginas.</source>
        <translation>سيُطبَّق على جميع الصفحات.</translation>
    </message>
    <message>
        <source>tools.formUnavailable</source>
        <translation>خيارات هذه الأداة غير متاحة في هذا الإصدار.</translation>
    </message>
    <message numerus="yes">
        <source>doc.scope.selectedPages</source>
        <translation>
            <numerusform>سيُطبَّق على %1 صفحة محددة.</numerusform>
            <numerusform>سيُطبَّق على صفحة محددة واحدة.</numerusform>
            <numerusform>سيُطبَّق على صفحتين محددتين.</numerusform>
            <numerusform>سيُطبَّق على %1 صفحات محددة.</numerusform>
            <numerusform>سيُطبَّق على %1 صفحةً محددة.</numerusform>
            <numerusform>سيُطبَّق على %1 صفحة محددة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Este archivo nunca sale de tu Mac. La app no hace ninguna petición de red al procesarlo.</source>
        <translation>لا يغادر هذا الملف حاسوبك أبدًا. لا يرسل التطبيق أي طلب عبر الشبكة أثناء معالجته.</translation>
    </message>
    <message>
        <source>¿Borrar las páginas seleccionadas?</source>
        <translation>هل تريد حذف الصفحات المحددة؟</translation>
    </message>
    <message>
        <source>toolsPanel.close</source>
        <translation>إغلاق لوحة الأدوات</translation>
    </message>
</context>
</TS>
