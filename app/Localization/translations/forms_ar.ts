<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>compress.images.toggle</source>
        <translation>خفض دقة الصور أيضًا</translation>
    </message>
    <message>
        <source>compress.images.resolution</source>
        <translation>الدقة: %1 نقطة/بوصة</translation>
    </message>
    <message>
        <source>compress.images.hint</source>
        <translation>يُعاد ضغط الصور ذات الدقة الأعلى بتنسيق JPEG. ولا يتغير النص والرسومات المتجهة.</translation>
    </message>
    <message>
        <source>Comprimir PDF</source>
        <translation>ضغط ملف PDF</translation>
    </message>
    <message>
        <source>common.applying</source>
        <translation>جارٍ التطبيق…</translation>
    </message>
    <message>
        <source>nUp.layout</source>
        <translation>الصفحات في كل ورقة</translation>
    </message>
    <message>
        <source>nUp.orientation</source>
        <translation>اتجاه الورقة</translation>
    </message>
    <message>
        <source>nUp.portrait</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>nUp.landscape</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>nUp.marginStepper</source>
        <translation>الهامش: %1 نقطة</translation>
    </message>
    <message>
        <source>nUp.gutterStepper</source>
        <translation>المسافة: %1 نقطة</translation>
    </message>
    <message>
        <source>nUp.border</source>
        <translation>إطار حول كل صفحة</translation>
    </message>
    <message>
        <source>common.rebuildWarning</source>
        <translation>يُعاد بناء المستند: لا تُحفظ التعليقات التوضيحية والروابط وحقول النماذج والإشارات المرجعية للصفحات الأصلية.</translation>
    </message>
    <message>
        <source>nUp.cta</source>
        <translation>ترتيب الصفحات</translation>
    </message>
    <message>
        <source>nUp.processing</source>
        <translation>جارٍ الترتيب…</translation>
    </message>
    <message>
        <source>stepper.decrease</source>
        <translation>أقل</translation>
    </message>
    <message>
        <source>stepper.increase</source>
        <translation>أكثر</translation>
    </message>
    <message numerus="yes">
        <source>nUp.layoutOption</source>
        <translation>
            <numerusform>%1 صفحة في الورقة</numerusform>
            <numerusform>صفحة واحدة في الورقة</numerusform>
            <numerusform>صفحتان في الورقة</numerusform>
            <numerusform>%1 صفحات في الورقة</numerusform>
            <numerusform>%1 صفحة في الورقة</numerusform>
            <numerusform>%1 صفحة في الورقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview</source>
        <translation>
            <numerusform>%1 صفحة ← %2</numerusform>
            <numerusform>صفحة واحدة ← %2</numerusform>
            <numerusform>صفحتان ← %2</numerusform>
            <numerusform>%1 صفحات ← %2</numerusform>
            <numerusform>%1 صفحة ← %2</numerusform>
            <numerusform>%1 صفحة ← %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.sheetsPreview/%2</source>
        <translation>
            <numerusform>%2 ورقة</numerusform>
            <numerusform>ورقة واحدة</numerusform>
            <numerusform>ورقتان</numerusform>
            <numerusform>%2 أوراق</numerusform>
            <numerusform>%2 ورقةً</numerusform>
            <numerusform>%2 ورقة</numerusform>
        </translation>
    </message>
    <message>
        <source>Ángulo</source>
        <translation>الزاوية</translation>
    </message>
    <message>
        <source>Rotar PDF</source>
        <translation>تدوير ملف PDF</translation>
    </message>
    <message>
        <source>Rotando…</source>
        <translation>جارٍ التدوير…</translation>
    </message>
    <message>
        <source>Rectángulo en puntos PDF (72pt = 1 pulgada).</source>
        <translation>مستطيل بنقاط PDF (٧٢ نقطة = ١ بوصة).</translation>
    </message>
    <message>
        <source>También ajustar /MediaBox</source>
        <translation>ضبط ‎/MediaBox‎ أيضًا</translation>
    </message>
    <message>
        <source>Recortar PDF</source>
        <translation>قص ملف PDF</translation>
    </message>
    <message>
        <source>Recortando…</source>
        <translation>جارٍ القص…</translation>
    </message>
    <message>
        <source>common.percent</source>
        <translation>%1٪</translation>
    </message>
    <message>
        <source>files.unreadable</source>
        <translation>تعذّرت القراءة: %1</translation>
    </message>
    <message>
        <source>watermark.opacityLabel</source>
        <translation>العتامة: %1</translation>
    </message>
    <message>
        <source>overlay.opacityLabel</source>
        <translation>العتامة: %1</translation>
    </message>
</context>
</TS>
