<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>batch.tabRun</source>
        <translation>المعالجة</translation>
    </message>
    <message>
        <source>batch.tabWatched</source>
        <translation>المجلدات المراقبة</translation>
    </message>
    <message>
        <source>preset.nameTitle</source>
        <translation>حفظ الإعداد المسبق</translation>
    </message>
    <message>
        <source>preset.namePlaceholder</source>
        <translation>اسم الإعداد المسبق</translation>
    </message>
    <message>
        <source>preset.nameBody</source>
        <translation>تُحفظ الخطوات الحالية بهذا الاسم لاستخدامها مرة أخرى أو في مجلد مراقب.</translation>
    </message>
    <message>
        <source>batch.passwordTitle</source>
        <translation>كلمة المرور للحماية</translation>
    </message>
    <message>
        <source>batch.passwordPlaceholder</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>batch.passwordBody</source>
        <translation>يُشفَّر كل ملف PDF ناتج بكلمة المرور هذه. لا تُحفظ في أي مكان.</translation>
    </message>
    <message>
        <source>batch.run</source>
        <translation>معالجة</translation>
    </message>
    <message numerus="yes">
        <source>batch.runCount</source>
        <translation>
            <numerusform>معالجة %1 ملف</numerusform>
            <numerusform>معالجة ملف واحد</numerusform>
            <numerusform>معالجة ملفين</numerusform>
            <numerusform>معالجة %1 ملفات</numerusform>
            <numerusform>معالجة %1 ملفًا</numerusform>
            <numerusform>معالجة %1 ملف</numerusform>
        </translation>
    </message>
    <message>
        <source>preset.menu</source>
        <translation>الإعدادات المسبقة</translation>
    </message>
    <message>
        <source>preset.delete</source>
        <translation>حذف «%1»</translation>
    </message>
    <message>
        <source>preset.delete.confirmTitle</source>
        <translation>هل تريد حذف الإعداد المسبق «%1»؟</translation>
    </message>
    <message>
        <source>preset.delete.confirmMessage</source>
        <translation>ستتوقف المجلدات المراقبة التي تستخدمه عن معالجة الملفات. لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>preset.saveCurrent</source>
        <translation>حفظ كإعداد مسبق…</translation>
    </message>
    <message>
        <source>batch.stepsTitle</source>
        <translation>١. الخطوات</translation>
    </message>
    <message>
        <source>batch.addStep</source>
        <translation>+ إضافة خطوة</translation>
    </message>
    <message>
        <source>batch.chainNote</source>
        <translation>تُطبَّق الخطوات على كل ملف بالترتيب، من الأعلى إلى الأسفل.</translation>
    </message>
    <message>
        <source>batch.lossyNote</source>
        <translation>التسطيح وعدة صفحات في الورقة وتغيير حجم الصفحات تغيّر النتائج بطريقة لا يمكن التراجع عنها.</translation>
    </message>
    <message>
        <source>batch.protectLastNote</source>
        <translation>يجب أن تكون الحماية الخطوة الأخيرة: لا تستطيع الخطوات التالية فتح ملف PDF مشفّر وستفشل.</translation>
    </message>
    <message>
        <source>batch.stepNumber</source>
        <translation>الخطوة %1</translation>
    </message>
    <message>
        <source>batch.moveStepUp</source>
        <translation>نقل الخطوة لأعلى</translation>
    </message>
    <message>
        <source>batch.moveStepDown</source>
        <translation>نقل الخطوة لأسفل</translation>
    </message>
    <message>
        <source>batch.removeStep</source>
        <translation>إزالة الخطوة</translation>
    </message>
    <message>
        <source>batch.protectNote</source>
        <translation>تُطلب كلمة المرور عند البدء ولا تُحفظ أبدًا.</translation>
    </message>
    <message>
        <source>batch.removeComments</source>
        <translation>التعليقات والملاحظات</translation>
    </message>
    <message>
        <source>batch.removeMarks</source>
        <translation>التظليل والعلامات</translation>
    </message>
    <message>
        <source>batch.removeStamps</source>
        <translation>الأختام</translation>
    </message>
    <message>
        <source>batch.removeLinks</source>
        <translation>الروابط</translation>
    </message>
    <message>
        <source>batch.flattenForms</source>
        <translation>حقول النماذج</translation>
    </message>
    <message>
        <source>batch.flattenAnnotations</source>
        <translation>التعليقات التوضيحية</translation>
    </message>
    <message>
        <source>batch.flattenNothing</source>
        <translation>حدّد خيارًا واحدًا على الأقل، وإلا فسيفشل كل ملف في هذه الخطوة.</translation>
    </message>
    <message>
        <source>batch.step2</source>
        <translation>٢. الملفات</translation>
    </message>
    <message>
        <source>batch.clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>batch.dropHint</source>
        <translation>اسحب ملفات PDF إلى هنا أو اخترها</translation>
    </message>
    <message>
        <source>batch.pickFiles</source>
        <translation>اختيار الملفات…</translation>
    </message>
    <message numerus="yes">
        <source>batch.fileCount</source>
        <translation>
            <numerusform>%1 ملف</numerusform>
            <numerusform>ملف واحد</numerusform>
            <numerusform>ملفان</numerusform>
            <numerusform>%1 ملفات</numerusform>
            <numerusform>%1 ملفًا</numerusform>
            <numerusform>%1 ملف</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.step3</source>
        <translation>٣. الوجهة</translation>
    </message>
    <message>
        <source>batch.chooseFolderButton</source>
        <translation>اختيار مجلد الوجهة…</translation>
    </message>
    <message>
        <source>batch.safetyNote</source>
        <translation>لا تتغير الملفات الأصلية: كل نتيجة ملف جديد ولا تحل محل أي ملف آخر.</translation>
    </message>
    <message numerus="yes">
        <source>batch.progressCount</source>
        <translation>
            <numerusform>%1 من %2</numerusform>
            <numerusform>%1 من %2</numerusform>
            <numerusform>%1 من %2</numerusform>
            <numerusform>%1 من %2</numerusform>
            <numerusform>%1 من %2</numerusform>
            <numerusform>%1 من %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done</source>
        <translation>
            <numerusform>لم يكتمل أي ملف · %2</numerusform>
            <numerusform>اكتمل ملف واحد · %2</numerusform>
            <numerusform>اكتمل ملفان · %2</numerusform>
            <numerusform>اكتملت %1 ملفات · %2</numerusform>
            <numerusform>اكتمل %1 ملفًا · %2</numerusform>
            <numerusform>اكتمل %1 ملف · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done/%2</source>
        <translation>
            <numerusform>لم يفشل أي ملف</numerusform>
            <numerusform>فشل ملف واحد</numerusform>
            <numerusform>فشل ملفان</numerusform>
            <numerusform>فشلت %2 ملفات</numerusform>
            <numerusform>فشل %2 ملفًا</numerusform>
            <numerusform>فشل %2 ملف</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.revealInFinder</source>
        <translation>إظهار في المجلد</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>إزالة</translation>
    </message>
    <message numerus="yes">
        <source>batch.notReached</source>
        <translation>
            <numerusform>أُلغي: لم يُعالَج %1 ملف</numerusform>
            <numerusform>أُلغي: لم يُعالَج ملف واحد (%1)</numerusform>
            <numerusform>أُلغي: لم يُعالَج ملفان (%1)</numerusform>
            <numerusform>أُلغي: لم تُعالَج %1 ملفات</numerusform>
            <numerusform>أُلغي: لم يُعالَج %1 ملفًا</numerusform>
            <numerusform>أُلغي: لم يُعالَج %1 ملف</numerusform>
        </translation>
    </message>
</context>
</TS>
