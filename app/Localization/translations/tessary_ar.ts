<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Anotación editada.</source>
        <translation>تم تعديل التعليق التوضيحي.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation>مرفق</translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>تمت إضافة رسم.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>تعديل الملاحظة</translation>
    </message>
    <message>
        <source>engine.error.encrypted</source>
        <translation>ملف PDF مشفّر. افتحه باستخدام كلمة المرور الخاصة به، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>engine.error.internal</source>
        <translation>خطأ داخلي في محرك PDF.</translation>
    </message>
    <message>
        <source>engine.error.invalidArgument</source>
        <translation>خيارات العملية غير صالحة.</translation>
    </message>
    <message>
        <source>engine.error.limit</source>
        <translation>يتجاوز ملف PDF حدود الحجم أو التعقيد التي يمكن معالجتها.</translation>
    </message>
    <message>
        <source>engine.error.parse</source>
        <translation>تعذّرت قراءة ملف PDF: الملف تالف أو ليس ملف PDF.</translation>
    </message>
    <message>
        <source>engine.error.wrongPassword</source>
        <translation>كلمة المرور غير صحيحة.</translation>
    </message>
    <message>
        <source>engine.error.write</source>
        <translation>تعذّر إنشاء ملف PDF الناتج.</translation>
    </message>
    <message>
        <source>Escribe el texto…</source>
        <translation>اكتب النص…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>اكتب الملاحظة…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>تمت إضافة ملاحظة.</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>تم تطبيق التمييز.</translation>
    </message>
    <message>
        <source>save.failed</source>
        <translation>تعذّر حفظ «%1».</translation>
    </message>
    <message numerus="yes">
        <source>search.matchCount</source>
        <translation>
            <numerusform>%1 نتيجة</numerusform>
            <numerusform>نتيجة واحدة</numerusform>
            <numerusform>نتيجتان</numerusform>
            <numerusform>%1 نتائج</numerusform>
            <numerusform>%1 نتيجةً</numerusform>
            <numerusform>%1 نتيجة</numerusform>
        </translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cabecera/pie aplicados.</source>
        <translation>تم تطبيق الترويسة والتذييل.</translation>
    </message>
    <message>
        <source>Marca de agua aplicada.</source>
        <translation>تم تطبيق العلامة المائية.</translation>
    </message>
    <message>
        <source>Marcadores añadidos.</source>
        <translation>تمت إضافة الإشارات المرجعية.</translation>
    </message>
    <message>
        <source>No se pudo abrir el PDF.</source>
        <translation>تعذّر فتح ملف PDF.</translation>
    </message>
    <message>
        <source>No se pudo recargar el documento tras aplicar el cambio.</source>
        <translation>تعذّرت إعادة تحميل المستند بعد تطبيق التغيير.</translation>
    </message>
    <message>
        <source>Numeración de páginas aplicada.</source>
        <translation>تم تطبيق ترقيم الصفحات.</translation>
    </message>
    <message>
        <source>Orden de páginas aplicado.</source>
        <translation>تم تطبيق ترتيب الصفحات.</translation>
    </message>
    <message>
        <source>PDF añadido/unido.</source>
        <translation>تمت إضافة ملف PDF ودمجه.</translation>
    </message>
    <message>
        <source>PDF creado a partir de las imágenes.</source>
        <translation>تم إنشاء ملف PDF من الصور.</translation>
    </message>
    <message>
        <source>PDF desbloqueado.</source>
        <translation>تم إلغاء قفل ملف PDF.</translation>
    </message>
    <message>
        <source>PDF protegido con contraseña.</source>
        <translation>تمت حماية ملف PDF بكلمة مرور.</translation>
    </message>
    <message>
        <source>Páginas eliminadas.</source>
        <translation>تم حذف الصفحات.</translation>
    </message>
    <message>
        <source>Recorte aplicado.</source>
        <translation>تم تطبيق القص.</translation>
    </message>
    <message>
        <source>Rotación aplicada.</source>
        <translation>تم تطبيق التدوير.</translation>
    </message>
    <message>
        <source>Sin título</source>
        <translation>بلا عنوان</translation>
    </message>
    <message numerus="yes">
        <source>attachments.added</source>
        <translation>
            <numerusform>تمت إضافة %1 مرفق.</numerusform>
            <numerusform>تمت إضافة مرفق واحد.</numerusform>
            <numerusform>تمت إضافة مرفقين.</numerusform>
            <numerusform>تمت إضافة %1 مرفقات.</numerusform>
            <numerusform>تمت إضافة %1 مرفقًا.</numerusform>
            <numerusform>تمت إضافة %1 مرفق.</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.extracted</source>
        <translation>تم حفظ المرفق باسم «%1».</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removed</source>
        <translation>
            <numerusform>تمت إزالة %1 مرفق.</numerusform>
            <numerusform>تمت إزالة مرفق واحد.</numerusform>
            <numerusform>تمت إزالة مرفقين.</numerusform>
            <numerusform>تمت إزالة %1 مرفقات.</numerusform>
            <numerusform>تمت إزالة %1 مرفقًا.</numerusform>
            <numerusform>تمت إزالة %1 مرفق.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.compress.alreadyOptimal</source>
        <translation>كان ملف PDF محسَّنًا من قبل؛ لم يتم تغييره.</translation>
    </message>
    <message>
        <source>doc.compress.success</source>
        <translation>تم ضغط ملف PDF: من %1 إلى %2.</translation>
    </message>
    <message numerus="yes">
        <source>doc.compress.success/%2</source>
        <translation>
            <numerusform>%2 بايت</numerusform>
            <numerusform>%2 بايت</numerusform>
            <numerusform>%2 بايت</numerusform>
            <numerusform>%2 بايت</numerusform>
            <numerusform>%2 بايت</numerusform>
            <numerusform>%2 بايت</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.encrypted.removeButton</source>
        <translation>إزالة الحماية</translation>
    </message>
    <message>
        <source>doc.encrypted.removeMessage</source>
        <translation>لا يمكن لهذه الأداة العمل على ملف PDF مشفّر. ستتم إزالة كلمة مرور الفتح (كخطوة يمكن التراجع عنها)، ثم تطبيق الأداة.</translation>
    </message>
    <message>
        <source>doc.encrypted.removeTitle</source>
        <translation>هل تريد إزالة حماية ملف PDF؟</translation>
    </message>
    <message>
        <source>doc.extract.success</source>
        <translation>تم استخراج الصفحات إلى «%1».</translation>
    </message>
    <message numerus="yes">
        <source>doc.extractText.success</source>
        <translation>
            <numerusform>تم استخراج النص: %1 حرف.</numerusform>
            <numerusform>تم استخراج النص: حرف واحد.</numerusform>
            <numerusform>تم استخراج النص: حرفان.</numerusform>
            <numerusform>تم استخراج النص: %1 أحرف.</numerusform>
            <numerusform>تم استخراج النص: %1 حرفًا.</numerusform>
            <numerusform>تم استخراج النص: %1 حرف.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.pdfToImages.pagesMissing</source>
        <translation>لم يُرجع المحرك كل الصفحات المطلوبة؛ التصدير غير مكتمل.</translation>
    </message>
    <message numerus="yes">
        <source>doc.pdfToImages.success</source>
        <translation>
            <numerusform>تم تصدير %1 صفحة كصور إلى «%2».</numerusform>
            <numerusform>تم تصدير صفحة واحدة كصورة إلى «%2».</numerusform>
            <numerusform>تم تصدير صفحتين كصورتين إلى «%2».</numerusform>
            <numerusform>تم تصدير %1 صفحات كصور إلى «%2».</numerusform>
            <numerusform>تم تصدير %1 صفحةً كصور إلى «%2».</numerusform>
            <numerusform>تم تصدير %1 صفحة كصور إلى «%2».</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.save.noData</source>
        <translation>لا يوجد ما يمكن حفظه.</translation>
    </message>
    <message>
        <source>doc.save.success</source>
        <translation>تم حفظ «%1».</translation>
    </message>
    <message>
        <source>doc.staleResult</source>
        <translation>تغيّر المستند أثناء معالجته؛ لم يتم تطبيق النتيجة. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>doc.stripMetadata.success</source>
        <translation>تمت إزالة البيانات الوصفية.</translation>
    </message>
    <message>
        <source>file.documentBase</source>
        <translation>مستند</translation>
    </message>
    <message numerus="yes">
        <source>flatten.partial</source>
        <translation>
            <numerusform>تم التسطيح؛ تعذّر تسطيح %1 حقل، فتُركت كما كانت.</numerusform>
            <numerusform>تم التسطيح؛ تعذّر تسطيح حقل واحد، فتُرك كما كان.</numerusform>
            <numerusform>تم التسطيح؛ تعذّر تسطيح حقلين، فتُركا كما كانا.</numerusform>
            <numerusform>تم التسطيح؛ تعذّر تسطيح %1 حقول، فتُركت كما كانت.</numerusform>
            <numerusform>تم التسطيح؛ تعذّر تسطيح %1 حقلًا، فتُركت كما كانت.</numerusform>
            <numerusform>تم التسطيح؛ تعذّر تسطيح %1 حقل، فتُركت كما كانت.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success</source>
        <translation>
            <numerusform>تم التسطيح: لا حقول نموذج، %2.</numerusform>
            <numerusform>تم التسطيح: حقل نموذج واحد، %2.</numerusform>
            <numerusform>تم التسطيح: حقلا نموذج، %2.</numerusform>
            <numerusform>تم التسطيح: %1 حقول نموذج، %2.</numerusform>
            <numerusform>تم التسطيح: %1 حقلًا، %2.</numerusform>
            <numerusform>تم التسطيح: %1 حقل نموذج، %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success/%2</source>
        <translation>
            <numerusform>لا تعليقات</numerusform>
            <numerusform>تعليق واحد</numerusform>
            <numerusform>تعليقان</numerusform>
            <numerusform>%2 تعليقات</numerusform>
            <numerusform>%2 تعليقًا</numerusform>
            <numerusform>%2 تعليق</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.go</source>
        <translation>انتقال</translation>
    </message>
    <message numerus="yes">
        <source>goto.message</source>
        <translation>
            <numerusform>اكتب رقم صفحة من ١ إلى %1.</numerusform>
            <numerusform>اكتب رقم صفحة من ١ إلى %1.</numerusform>
            <numerusform>اكتب رقم صفحة من ١ إلى %1.</numerusform>
            <numerusform>اكتب رقم صفحة من ١ إلى %1.</numerusform>
            <numerusform>اكتب رقم صفحة من ١ إلى %1.</numerusform>
            <numerusform>اكتب رقم صفحة من ١ إلى %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.title</source>
        <translation>الانتقال إلى صفحة</translation>
    </message>
    <message numerus="yes">
        <source>images.appended.success</source>
        <translation>
            <numerusform>تمت إضافة %1 صورة كصفحات.</numerusform>
            <numerusform>تمت إضافة صورة واحدة كصفحة.</numerusform>
            <numerusform>تمت إضافة صورتين كصفحتين.</numerusform>
            <numerusform>تمت إضافة %1 صور كصفحات.</numerusform>
            <numerusform>تمت إضافة %1 صورةً كصفحات.</numerusform>
            <numerusform>تمت إضافة %1 صورة كصفحات.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success</source>
        <translation>
            <numerusform>تم وضع %1 صفحة على %2.</numerusform>
            <numerusform>تم وضع صفحة واحدة على %2.</numerusform>
            <numerusform>تم وضع صفحتين على %2.</numerusform>
            <numerusform>تم وضع %1 صفحات على %2.</numerusform>
            <numerusform>تم وضع %1 صفحةً على %2.</numerusform>
            <numerusform>تم وضع %1 صفحة على %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success/%2</source>
        <translation>
            <numerusform>%2 ورقة</numerusform>
            <numerusform>ورقة واحدة</numerusform>
            <numerusform>ورقتين</numerusform>
            <numerusform>%2 أوراق</numerusform>
            <numerusform>%2 ورقةً</numerusform>
            <numerusform>%2 ورقة</numerusform>
        </translation>
    </message>
    <message>
        <source>output.chooseFolder</source>
        <translation>اختر مجلد الوجهة</translation>
    </message>
    <message numerus="yes">
        <source>overlay.success</source>
        <translation>
            <numerusform>تم تطبيق التراكب على %1 صفحة.</numerusform>
            <numerusform>تم تطبيق التراكب على صفحة واحدة.</numerusform>
            <numerusform>تم تطبيق التراكب على صفحتين.</numerusform>
            <numerusform>تم تطبيق التراكب على %1 صفحات.</numerusform>
            <numerusform>تم تطبيق التراكب على %1 صفحةً.</numerusform>
            <numerusform>تم تطبيق التراكب على %1 صفحة.</numerusform>
        </translation>
    </message>
    <message>
        <source>password.message</source>
        <translation>ملف PDF هذا محمي. اكتب كلمة المرور الخاصة به لفتحه.</translation>
    </message>
    <message>
        <source>password.placeholder</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>password.title</source>
        <translation>ملف PDF محمي بكلمة مرور</translation>
    </message>
    <message>
        <source>password.unlock</source>
        <translation>إلغاء القفل</translation>
    </message>
    <message>
        <source>password.wrong</source>
        <translation>كلمة المرور غير صحيحة. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>removeAnnotations.success</source>
        <translation>تمت إزالة التعليقات التوضيحية.</translation>
    </message>
    <message>
        <source>sanitize.success</source>
        <translation>تمت إزالة المحتوى النشط.</translation>
    </message>
    <message>
        <source>scalePages.alreadyUniform</source>
        <translation>كانت كل الصفحات بهذا الحجم من قبل؛ لم يتغيّر شيء.</translation>
    </message>
    <message>
        <source>scalePages.success</source>
        <translation>تم تغيير حجم الصفحات.</translation>
    </message>
    <message>
        <source>sign.success</source>
        <translation>تم وضع التوقيع على الصفحة %1.</translation>
    </message>
    <message>
        <source>speak.noText</source>
        <translation>لا يوجد نص للقراءة.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>جارٍ القراءة بصوت عالٍ.</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.saved</source>
        <translation>
            <numerusform>تم حفظ %1 جزء في «%2».</numerusform>
            <numerusform>تم حفظ جزء واحد في «%2».</numerusform>
            <numerusform>تم حفظ جزأين في «%2».</numerusform>
            <numerusform>تم حفظ %1 أجزاء في «%2».</numerusform>
            <numerusform>تم حفظ %1 جزءًا في «%2».</numerusform>
            <numerusform>تم حفظ %1 جزء في «%2».</numerusform>
        </translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>تم تطبيق التسطير.</translation>
    </message>
    <message>
        <source>suffix.extractedPages</source>
        <translation>-صفحات</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>تم تطبيق الشطب.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>تمت إضافة نص.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>نص حر</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>unsaved.alert.dontSave</source>
        <translation>عدم الحفظ</translation>
    </message>
    <message>
        <source>unsaved.alert.message</source>
        <translation>ستفقد تغييراتك إذا لم تحفظها.</translation>
    </message>
    <message>
        <source>unsaved.alert.newWindow</source>
        <translation>فتح في نافذة جديدة</translation>
    </message>
    <message>
        <source>unsaved.alert.save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>unsaved.alert.saveAs</source>
        <translation>حفظ باسم…</translation>
    </message>
    <message>
        <source>unsaved.alert.title</source>
        <translation>هل تريد حفظ التغييرات على «%1»؟</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>output.folderPanel.title</source>
        <translation>مجلد الوجهة</translation>
    </message>
    <message>
        <source>save.fixedFolderUnavailable</source>
        <translation>مجلد الوجهة الثابت غير متاح. اختر مكان حفظ الملف.</translation>
    </message>
    <message>
        <source>category.organize</source>
        <translation>تنظيم</translation>
    </message>
    <message>
        <source>category.convert</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>category.edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>category.secure</source>
        <translation>الأمان</translation>
    </message>
    <message>
        <source>tool.merge.title</source>
        <translation>دمج ملفات PDF</translation>
    </message>
    <message>
        <source>tool.merge.subtitle</source>
        <translation>يجمع عدة ملفات PDF في مستند واحد.</translation>
    </message>
    <message>
        <source>tool.split.title</source>
        <translation>تقسيم</translation>
    </message>
    <message>
        <source>tool.split.subtitle</source>
        <translation>يفصل الصفحات أو النطاقات في مستندات جديدة.</translation>
    </message>
    <message>
        <source>tool.rotate.title</source>
        <translation>تدوير الصفحات</translation>
    </message>
    <message>
        <source>tool.rotate.subtitle</source>
        <translation>يدوّر الصفحات المختارة بخطوات من ٩٠ درجة.</translation>
    </message>
    <message>
        <source>tool.reorder.title</source>
        <translation>إعادة ترتيب الصفحات</translation>
    </message>
    <message>
        <source>tool.reorder.subtitle</source>
        <translation>يغيّر ترتيب الصفحات.</translation>
    </message>
    <message>
        <source>tool.crop.title</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>tool.crop.subtitle</source>
        <translation>يقص هوامش الصفحات.</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.title</source>
        <translation>من صور إلى PDF</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.subtitle</source>
        <translation>يجمع الصور في مستند PDF واحد.</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.title</source>
        <translation>من PDF إلى صور</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.subtitle</source>
        <translation>يصدّر كل صفحة كصورة PNG أو JPEG.</translation>
    </message>
    <message>
        <source>tool.extract-text.title</source>
        <translation>استخراج النص</translation>
    </message>
    <message>
        <source>tool.extract-text.subtitle</source>
        <translation>يحفظ نص المستند كنص عادي.</translation>
    </message>
    <message>
        <source>tool.page-numbers.title</source>
        <translation>أرقام الصفحات</translation>
    </message>
    <message>
        <source>tool.page-numbers.subtitle</source>
        <translation>يرقّم الصفحات بالنمط والموضع اللذين تختارهما.</translation>
    </message>
    <message>
        <source>tool.header-footer.title</source>
        <translation>الترويسة والتذييل</translation>
    </message>
    <message>
        <source>tool.header-footer.subtitle</source>
        <translation>يضيف نصًا أعلى كل صفحة أو أسفلها.</translation>
    </message>
    <message>
        <source>tool.watermark.title</source>
        <translation>علامة مائية</translation>
    </message>
    <message>
        <source>tool.watermark.subtitle</source>
        <translation>يطبع نصًا فوق الصفحات.</translation>
    </message>
    <message>
        <source>tool.bookmarks.title</source>
        <translation>الإشارات المرجعية</translation>
    </message>
    <message>
        <source>tool.bookmarks.subtitle</source>
        <translation>ينشئ الإشارات المرجعية للمستند ويحررها.</translation>
    </message>
    <message>
        <source>tool.protect.title</source>
        <translation>الحماية بكلمة مرور</translation>
    </message>
    <message>
        <source>tool.protect.subtitle</source>
        <translation>يشفّر المستند ويقيّد ما يُسمح بفعله به.</translation>
    </message>
    <message>
        <source>tool.unlock.title</source>
        <translation>إزالة كلمة المرور</translation>
    </message>
    <message>
        <source>tool.unlock.subtitle</source>
        <translation>يزيل كلمة المرور من المستند المفتوح.</translation>
    </message>
    <message>
        <source>tool.compress.title</source>
        <translation>ضغط</translation>
    </message>
    <message>
        <source>tool.compress.subtitle</source>
        <translation>يصغّر حجم الملف.</translation>
    </message>
    <message>
        <source>tool.pdf-info.title</source>
        <translation>معلومات PDF</translation>
    </message>
    <message>
        <source>tool.pdf-info.subtitle</source>
        <translation>يعرض البيانات الوصفية للمستند وخطوطه وبنيته.</translation>
    </message>
    <message>
        <source>tool.sanitize.title</source>
        <translation>تنظيف المستند</translation>
    </message>
    <message>
        <source>tool.sanitize.subtitle</source>
        <translation>يزيل البرامج النصية والإجراءات التلقائية وسائر المحتوى النشط.</translation>
    </message>
    <message>
        <source>tool.remove-annotations.title</source>
        <translation>إزالة التعليقات التوضيحية</translation>
    </message>
    <message>
        <source>tool.remove-annotations.subtitle</source>
        <translation>يحذف التعليقات والتظليل وغيرها من التعليقات التوضيحية.</translation>
    </message>
    <message>
        <source>tool.scale-pages.title</source>
        <translation>تغيير حجم الصفحات</translation>
    </message>
    <message>
        <source>tool.scale-pages.subtitle</source>
        <translation>يلائم الصفحات مع مقاس ورق آخر.</translation>
    </message>
    <message>
        <source>tool.n-up.title</source>
        <translation>عدة صفحات في الورقة</translation>
    </message>
    <message>
        <source>tool.n-up.subtitle</source>
        <translation>يضع صفحتين أو أربعًا أو أكثر في كل ورقة.</translation>
    </message>
    <message>
        <source>tool.overlay.title</source>
        <translation>تراكب PDF</translation>
    </message>
    <message>
        <source>tool.overlay.subtitle</source>
        <translation>يضع صفحات ملف PDF آخر فوق هذه الصفحات أو تحتها.</translation>
    </message>
    <message>
        <source>tool.flatten.title</source>
        <translation>تسطيح</translation>
    </message>
    <message>
        <source>tool.flatten.subtitle</source>
        <translation>يحوّل النماذج والتعليقات التوضيحية إلى محتوى ثابت في الصفحة.</translation>
    </message>
    <message>
        <source>tool.split-by-size.title</source>
        <translation>تقسيم حسب الحجم</translation>
    </message>
    <message>
        <source>tool.split-by-size.subtitle</source>
        <translation>يقسم المستند إلى أجزاء لا تتجاوز حجمًا محددًا.</translation>
    </message>
    <message>
        <source>tool.add-attachments.title</source>
        <translation>إرفاق ملفات</translation>
    </message>
    <message>
        <source>tool.add-attachments.subtitle</source>
        <translation>يضمّن ملفات داخل ملف PDF.</translation>
    </message>
    <message>
        <source>tool.sign.title</source>
        <translation>توقيع مرئي</translation>
    </message>
    <message>
        <source>tool.sign.subtitle</source>
        <translation>يضع صورة توقيع على صفحة.</translation>
    </message>
    <message>
        <source>tool.image-convert.title</source>
        <translation>تحويل الصور</translation>
    </message>
    <message>
        <source>tool.image-convert.subtitle</source>
        <translation>يغيّر صيغة صور PNG أو JPEG أو WebP أو SVG.</translation>
    </message>
    <message>
        <source>doc.onlyProtectionRemoved</source>
        <translation>أُزيلت الحماية؛ ولم تجد الأداة شيئًا آخر لتغييره.</translation>
    </message>
    <message>
        <source>print.noPages</source>
        <translation>لم تُختر أي صفحة للطباعة.</translation>
    </message>
    <message>
        <source>print.progress</source>
        <translation>جارٍ تجهيز الصفحات للطباعة…</translation>
    </message>
    <message>
        <source>print.failed</source>
        <translation>تعذّرت طباعة المستند: %1</translation>
    </message>
    <message>
        <source>doc.add.needsPassword</source>
        <translation>يحتاج «%1» إلى كلمة مرور. افتحه وألغِ قفله أولًا.</translation>
    </message>
    <message>
        <source>doc.open.notPdf</source>
        <translation>تعذّر فتح «%1»: ليس ملف PDF، أو أنه تالف.</translation>
    </message>
    <message>
        <source>doc.open.unreadable</source>
        <translation>تعذّر فتح «%1»: %2</translation>
    </message>
</context>
</TS>
