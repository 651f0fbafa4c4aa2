<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Activar modo lectura</source>
        <translation>تشغيل وضع القراءة</translation>
    </message>
    <message>
        <source>Ajustar a la ventana</source>
        <translation>ملاءمة النافذة</translation>
    </message>
    <message>
        <source>Anotar</source>
        <translation>تعليق توضيحي</translation>
    </message>
    <message>
        <source>Anotar el documento</source>
        <translation>إضافة تعليقات توضيحية إلى المستند</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Guardar como…</source>
        <translation>حفظ باسم…</translation>
    </message>
    <message>
        <source>Imprimir el documento</source>
        <translation>طباعة المستند</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>طباعة…</translation>
    </message>
    <message>
        <source>Modo lectura</source>
        <translation>وضع القراءة</translation>
    </message>
    <message>
        <source>Mostrar panel de herramientas</source>
        <translation>إظهار لوحة الأدوات</translation>
    </message>
    <message>
        <source>Ocultar panel de herramientas</source>
        <translation>إخفاء لوحة الأدوات</translation>
    </message>
    <message>
        <source>Procesando…</source>
        <translation>جارٍ المعالجة…</translation>
    </message>
    <message>
        <source>Salir del modo lectura</source>
        <translation>الخروج من وضع القراءة</translation>
    </message>
    <message>
        <source>tab.tearOff.done</source>
        <translation>نُقلت علامة التبويب إلى نافذة جديدة.</translation>
    </message>
    <message>
        <source>tools.togglePanel.hint</source>
        <translation>يُظهر الأدوات بجانب المستند أو يخفيها.</translation>
    </message>
    <message>
        <source>view.fitWidth</source>
        <translation>ملاءمة العرض</translation>
    </message>
    <message>
        <source>view.zoomIn</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>view.zoomOut</source>
        <translation>تصغير</translation>
    </message>
</context>
</TS>
