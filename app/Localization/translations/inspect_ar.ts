<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>pdfInfo.inspect</source>
        <translation>فحص ملف PDF</translation>
    </message>
    <message>
        <source>pdfInfo.inspecting</source>
        <translation>جارٍ الفحص…</translation>
    </message>
    <message>
        <source>pdfInfo.version</source>
        <translation>إصدار PDF</translation>
    </message>
    <message>
        <source>pdfInfo.pages</source>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>pdfInfo.fileSize</source>
        <translation>حجم الملف</translation>
    </message>
    <message>
        <source>pdfInfo.pageSize</source>
        <translation>حجم الصفحة</translation>
    </message>
    <message>
        <source>pdfInfo.encrypted</source>
        <translation>محمي بكلمة مرور</translation>
    </message>
    <message>
        <source>pdfInfo.formFields</source>
        <translation>حقول النموذج: %1</translation>
    </message>
    <message>
        <source>pdfInfo.annotations</source>
        <translation>التعليقات التوضيحية: %1</translation>
    </message>
    <message>
        <source>pdfInfo.attachments</source>
        <translation>المرفقات (%1)</translation>
    </message>
    <message>
        <source>pdfInfo.xmp</source>
        <translation>بيانات XMP الوصفية</translation>
    </message>
    <message>
        <source>pdfInfo.activeContentWarning</source>
        <translation>يحتوي على JavaScript أو إجراء تلقائي</translation>
    </message>
    <message>
        <source>pdfInfo.noMetadata</source>
        <translation>لا توجد بيانات وصفية لمعلومات المستند.</translation>
    </message>
    <message>
        <source>pdfInfo.metadataCaption</source>
        <translation>معلومات المستند</translation>
    </message>
    <message>
        <source>pdfInfo.fieldTitle</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>pdfInfo.fieldAuthor</source>
        <translation>المؤلف</translation>
    </message>
    <message>
        <source>pdfInfo.fieldSubject</source>
        <translation>الموضوع</translation>
    </message>
    <message>
        <source>pdfInfo.fieldKeywords</source>
        <translation>الكلمات المفتاحية</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreator</source>
        <translation>التطبيق المُنشئ</translation>
    </message>
    <message>
        <source>pdfInfo.fieldProducer</source>
        <translation>مُنتج PDF</translation>
    </message>
    <message>
        <source>pdfInfo.fieldDates</source>
        <translation>تاريخا الإنشاء والتعديل</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreated</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>pdfInfo.fieldModified</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <source>pdfInfo.stripLegend</source>
        <translation>البيانات الوصفية المراد إزالتها</translation>
    </message>
    <message>
        <source>pdfInfo.annotationAuthors</source>
        <translation>مؤلفو التعليقات التوضيحية</translation>
    </message>
    <message>
        <source>pdfInfo.cta</source>
        <translation>إزالة البيانات الوصفية</translation>
    </message>
    <message>
        <source>pdfInfo.stripping</source>
        <translation>جارٍ إزالة البيانات الوصفية…</translation>
    </message>
    <message>
        <source>pdfInfo.stripHint</source>
        <translation>لا تتغير الصفحات. يعيد التراجع البيانات الوصفية.</translation>
    </message>
    <message>
        <source>sanitize.inspect</source>
        <translation>فحص المحتوى النشط</translation>
    </message>
    <message>
        <source>sanitize.inspecting</source>
        <translation>جارٍ الفحص…</translation>
    </message>
    <message>
        <source>sanitize.clean</source>
        <translation>لا يوجد محتوى نشط: المستند نظيف.</translation>
    </message>
    <message>
        <source>sanitize.foundLegend</source>
        <translation>ما تم العثور عليه</translation>
    </message>
    <message>
        <source>sanitize.javaScript</source>
        <translation>إجراءات JavaScript: %1</translation>
    </message>
    <message>
        <source>sanitize.openAction</source>
        <translation>إجراءات عند الفتح: %1</translation>
    </message>
    <message>
        <source>sanitize.pageActions</source>
        <translation>إجراءات الصفحات: %1</translation>
    </message>
    <message>
        <source>sanitize.annotationActions</source>
        <translation>إجراءات التعليقات والحقول: %1</translation>
    </message>
    <message>
        <source>sanitize.launch</source>
        <translation>إجراءات تشغّل برامج: %1</translation>
    </message>
    <message>
        <source>sanitize.submit</source>
        <translation>عمليات إرسال النماذج: %1</translation>
    </message>
    <message>
        <source>sanitize.xfa</source>
        <translation>نماذج XFA: %1</translation>
    </message>
    <message>
        <source>sanitize.other</source>
        <translation>إجراءات أخرى: %1</translation>
    </message>
    <message>
        <source>sanitize.embeddedFiles</source>
        <translation>الملفات المضمّنة: %1</translation>
    </message>
    <message>
        <source>sanitize.keepAttachments</source>
        <translation>الإبقاء على الملفات المضمّنة</translation>
    </message>
    <message>
        <source>sanitize.attachmentsWarning</source>
        <translation>قد يحتوي الملف المضمّن على أي شيء، بما في ذلك البرامج. احتفظ به فقط إذا كنت تثق بمصدره.</translation>
    </message>
    <message>
        <source>sanitize.cta</source>
        <translation>إزالة المحتوى النشط</translation>
    </message>
    <message>
        <source>sanitize.cleaning</source>
        <translation>جارٍ التنظيف…</translation>
    </message>
    <message>
        <source>sanitize.hint</source>
        <translation>تُزال البرامج النصية والإجراءات ويبقى محتوى الصفحات. يعيد التراجع كل شيء.</translation>
    </message>
    <message>
        <source>removeAnnotations.inspect</source>
        <translation>عدّ التعليقات التوضيحية</translation>
    </message>
    <message>
        <source>removeAnnotations.inspecting</source>
        <translation>جارٍ العدّ…</translation>
    </message>
    <message>
        <source>removeAnnotations.none</source>
        <translation>لا توجد تعليقات توضيحية يمكن إزالتها.</translation>
    </message>
    <message>
        <source>removeAnnotations.legend</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>removeAnnotations.comments</source>
        <translation>التعليقات والملاحظات (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.marks</source>
        <translation>التظليل والعلامات (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.stamps</source>
        <translation>الأختام (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.links</source>
        <translation>الروابط (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.linksWarning</source>
        <translation>ستتوقف الروابط في الصفحات عن العمل، ومنها روابط جدول المحتويات.</translation>
    </message>
    <message>
        <source>removeAnnotations.cta</source>
        <translation>إزالة التعليقات التوضيحية</translation>
    </message>
    <message>
        <source>removeAnnotations.removing</source>
        <translation>جارٍ إزالة التعليقات التوضيحية…</translation>
    </message>
    <message>
        <source>removeAnnotations.widgets</source>
        <translation>حقول النموذج، وتبقى كما هي: %1</translation>
    </message>
    <message>
        <source>removeAnnotations.other</source>
        <translation>تعليقات توضيحية أخرى، وتبقى كما هي: %1</translation>
    </message>
</context>
</TS>
