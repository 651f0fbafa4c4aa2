<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imageConvert.pickTitle</source>
        <translation>اختر صورة</translation>
    </message>
    <message>
        <source>imageConvert.dropSubtitle</source>
        <translation>صور PNG أو JPEG أو WebP أو SVG</translation>
    </message>
    <message>
        <source>Seleccionar archivo</source>
        <translation>اختيار ملف</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>imageConvert.formatPng</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>imageConvert.formatJpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>imageConvert.formatWebp</source>
        <translation>WebP</translation>
    </message>
    <message>
        <source>imageConvert.formatSvg</source>
        <translation>SVG</translation>
    </message>
    <message>
        <source>imageConvert.formatUnknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>imageConvert.unsupported</source>
        <translation>هذا الملف ليس صورة PNG أو JPEG أو WebP أو SVG يمكن تحويلها.</translation>
    </message>
    <message>
        <source>imageConvert.detected</source>
        <translation>النوع المكتشف: %1 · %2</translation>
    </message>
    <message>
        <source>imageConvert.sameFormatNote</source>
        <translation>الصورة بهذا التنسيق بالفعل: سيُعاد ترميزها.</translation>
    </message>
    <message>
        <source>imageConvert.target</source>
        <translation>التحويل إلى</translation>
    </message>
    <message>
        <source>imageConvert.qualityLabel</source>
        <translation>الجودة: %1</translation>
    </message>
    <message>
        <source>imageConvert.losslessNote</source>
        <translation>بلا فقدان: تُحفظ كل البكسلات.</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleLabel</source>
        <translation>المقياس: %1×</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleHint</source>
        <translation>يُحوَّل الرسم إلى نقاط بحجمه مضروبًا في المقياس.</translation>
    </message>
    <message>
        <source>imageConvert.jpegAlphaWarning</source>
        <translation>لا يدعم JPEG الشفافية: ستصبح المناطق الشفافة بيضاء.</translation>
    </message>
    <message>
        <source>imageConvert.cta</source>
        <translation>تحويل الصورة</translation>
    </message>
    <message>
        <source>imageConvert.converting</source>
        <translation>جارٍ التحويل…</translation>
    </message>
    <message>
        <source>imageConvert.success</source>
        <translation>تم حفظ %1 (%2).</translation>
    </message>
    <message>
        <source>imageConvert.notAboutThisPdf</source>
        <translation>لا يستخدم تحويل الصور ملف PDF هذا: يُفتح في نافذة خاصة به.</translation>
    </message>
    <message>
        <source>imageConvert.openWindow</source>
        <translation>فتح النافذة</translation>
    </message>
    <message>
        <source>imageConvert.wouldReplaceSource</source>
        <translation>لم يُحفظ: ستحل النتيجة محل الصورة الأصلية. اختر اسمًا آخر.</translation>
    </message>
</context>
</TS>
