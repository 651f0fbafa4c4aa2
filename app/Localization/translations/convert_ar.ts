<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imagesToPdf.mode.picker</source>
        <translation>طريقة استخدام الصور</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.append</source>
        <translation>إضافة إلى الحالي</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.newDocument</source>
        <translation>مستند جديد</translation>
    </message>
    <message>
        <source>imagesToPdf.action.append</source>
        <translation>إضافة صور إلى PDF…</translation>
    </message>
    <message>
        <source>imagesToPdf.action.new</source>
        <translation>إنشاء PDF من الصور…</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.append</source>
        <translation>اختر صور JPEG أو PNG: ستُضاف صفحاتٍ في نهاية هذا المستند.</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.new</source>
        <translation>اختر صور JPEG أو PNG: سيُنشأ مستند جديد بصفحة لكل صورة.</translation>
    </message>
    <message>
        <source>pdfToImages.resolutionStepper</source>
        <translation>الدقة: %1 نقطة/بوصة</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>Se te pedirá elegir una carpeta de destino.</source>
        <translation>سيُطلب منك اختيار مجلد الوجهة.</translation>
    </message>
    <message>
        <source>Exportar imágenes…</source>
        <translation>تصدير الصور…</translation>
    </message>
    <message>
        <source>Renderizando…</source>
        <translation>جارٍ العرض…</translation>
    </message>
    <message>
        <source>Extraer texto</source>
        <translation>استخراج النص</translation>
    </message>
    <message>
        <source>Extrayendo…</source>
        <translation>جارٍ الاستخراج…</translation>
    </message>
    <message>
        <source>Guardar como .txt…</source>
        <translation>حفظ بصيغة ‎.txt…</translation>
    </message>
    <message>
        <source>extractText.resultLabel</source>
        <translation>النص المستخرج</translation>
    </message>
    <message>
        <source>splitBySize.maxSize</source>
        <translation>الحجم الأقصى لكل جزء: %1 ميغابايت</translation>
    </message>
    <message>
        <source>splitBySize.maxSizeHint</source>
        <translation>يضم كل جزء صفحات متتالية ويبقى دون هذا الحجم. الصفحة التي تتجاوزه وحدها توضع في جزء خاص بها.</translation>
    </message>
    <message>
        <source>splitBySize.keepsOriginal</source>
        <translation>لا يتغير المستند المفتوح: تُحفظ الأجزاء في ملفات جديدة.</translation>
    </message>
    <message>
        <source>splitBySize.calculate</source>
        <translation>حساب الأجزاء</translation>
    </message>
    <message>
        <source>splitBySize.calculating</source>
        <translation>جارٍ الحساب…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.save</source>
        <translation>
            <numerusform>حفظ %1 جزء…</numerusform>
            <numerusform>حفظ جزء واحد…</numerusform>
            <numerusform>حفظ جزأين…</numerusform>
            <numerusform>حفظ %1 أجزاء…</numerusform>
            <numerusform>حفظ %1 جزءًا…</numerusform>
            <numerusform>حفظ %1 جزء…</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.saving</source>
        <translation>جارٍ حفظ الأجزاء…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary</source>
        <translation>
            <numerusform>%1 جزء · %2</numerusform>
            <numerusform>جزء واحد · %2</numerusform>
            <numerusform>جزآن · %2</numerusform>
            <numerusform>%1 أجزاء · %2</numerusform>
            <numerusform>%1 جزءًا · %2</numerusform>
            <numerusform>%1 جزء · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary/%2</source>
        <translation>
            <numerusform>%2 صفحة في المجموع</numerusform>
            <numerusform>صفحة واحدة في المجموع</numerusform>
            <numerusform>صفحتان في المجموع</numerusform>
            <numerusform>%2 صفحات في المجموع</numerusform>
            <numerusform>%2 صفحةً في المجموع</numerusform>
            <numerusform>%2 صفحة في المجموع</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.limitLine</source>
        <translation>الحد لكل جزء: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedWarning</source>
        <translation>صفحات تتجاوز الحد وحدها: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedHint</source>
        <translation>توضع هذه الصفحات في أجزاء خاصة بها أكبر من الحد. قد يصغّرها ضغط المستند أولًا.</translation>
    </message>
    <message>
        <source>splitBySize.partSingle</source>
        <translation>الصفحة %1</translation>
    </message>
    <message>
        <source>splitBySize.partRange</source>
        <translation>الصفحات %1–%2</translation>
    </message>
    <message>
        <source>splitBySize.partsList</source>
        <translation>الأجزاء</translation>
    </message>
    <message>
        <source>pdfToImages.savedInFolder</source>
        <translation>ستُحفظ الصور في المجلد «%1».</translation>
    </message>
</context>
</TS>
