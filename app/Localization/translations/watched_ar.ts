<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>watch.body</source>
        <translation>اختر مجلدًا وإعدادًا مسبقًا: كل ملف PDF جديد يصل إلى المجلد أثناء فتح Tessary يمر عبر الإعداد المسبق، ويُحفظ الناتج في مجلد فرعي. لا تُمس الملفات الأصلية.</translation>
    </message>
    <message>
        <source>watch.needsPreset</source>
        <translation>احفظ أولًا إعدادًا مسبقًا في تبويب «المعالجة»؛ بعدها يمكنك مراقبة المجلدات به.</translation>
    </message>
    <message>
        <source>watch.empty</source>
        <translation>لا توجد مجلدات مراقبة بعد.</translation>
    </message>
    <message>
        <source>watch.add</source>
        <translation>مراقبة مجلد</translation>
    </message>
    <message>
        <source>watch.needsPasswordNote</source>
        <translation>الإعدادات المسبقة التي تحمي الملفات تطلب كلمة مرور في كل تشغيل، لذا لا يمكنها مراقبة المجلدات.</translation>
    </message>
    <message>
        <source>watch.lossyNote</source>
        <translation>التسطيح وعدة صفحات في الورقة وتغيير حجم الصفحات تغيّر الصفحات نهائيًا: لا يمكن التراجع عن الناتج.</translation>
    </message>
    <message>
        <source>watch.toggle</source>
        <translation>مراقبة %1</translation>
    </message>
    <message>
        <source>watch.presetMissingShort</source>
        <translation>حُذف الإعداد المسبق</translation>
    </message>
    <message>
        <source>watch.rowSubtitle</source>
        <translation>%1 ← %2</translation>
    </message>
    <message>
        <source>watch.choosePrompt</source>
        <translation>اختر المجلد المراد مراقبته</translation>
    </message>
    <message>
        <source>preset.needsPasswordLabel</source>
        <translation>‏%1 (يتطلب كلمة مرور)</translation>
    </message>
    <message>
        <source>preset.lossyLabel</source>
        <translation>‏%1 (يغيّر الصفحات)</translation>
    </message>
    <message>
        <source>watch.outputFolderDefault</source>
        <translation>المعالَجة</translation>
    </message>
    <message>
        <source>watch.presetMissing</source>
        <translation>لم يعد أحد المجلدات مراقبًا: إعداده المسبق لم يعد موجودًا.</translation>
    </message>
    <message>
        <source>watch.needsPassword</source>
        <translation>«%1» يتطلب كلمة مرور، لذا لا يمكنه مراقبة المجلدات.</translation>
    </message>
    <message>
        <source>watch.permissionLost</source>
        <translation>تعذّر فتح %1: غير موجود أو في سلة المهملات أو غير مسموح. ستُراقب من جديد عند تشغيلها مرة أخرى.</translation>
    </message>
    <message>
        <source>watch.bookmarkFailed</source>
        <translation>تعذّرت إضافة المجلد: لا يمكن قراءته.</translation>
    </message>
    <message>
        <source>quit.watching.title</source>
        <translation>هل تريد إيقاف مراقبة المجلدات؟</translation>
    </message>
    <message>
        <source>quit.watching.quit</source>
        <translation>إنهاء</translation>
    </message>
    <message numerus="yes">
        <source>watch.processed</source>
        <translation>
            <numerusform>لم يُعالج أي ملف من %2</numerusform>
            <numerusform>عولج ملف واحد من %2</numerusform>
            <numerusform>عولج ملفان من %2</numerusform>
            <numerusform>عولجت %1 ملفات من %2</numerusform>
            <numerusform>عولج %1 ملفًا من %2</numerusform>
            <numerusform>عولج %1 ملف من %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quit.watching.message</source>
        <translation>
            <numerusform>لا يُراقب أي مجلد. بعد الإنهاء لا تُعالج ملفات PDF الجديدة حتى يُفتح Tessary مجددًا.</numerusform>
            <numerusform>يُراقب مجلد واحد. بعد الإنهاء لا تُعالج ملفات PDF الجديدة حتى يُفتح Tessary مجددًا.</numerusform>
            <numerusform>يُراقب مجلدان. بعد الإنهاء لا تُعالج ملفات PDF الجديدة حتى يُفتح Tessary مجددًا.</numerusform>
            <numerusform>تُراقب %1 مجلدات. بعد الإنهاء لا تُعالج ملفات PDF الجديدة حتى يُفتح Tessary مجددًا.</numerusform>
            <numerusform>يُراقب %1 مجلدًا. بعد الإنهاء لا تُعالج ملفات PDF الجديدة حتى يُفتح Tessary مجددًا.</numerusform>
            <numerusform>يُراقب %1 مجلد. بعد الإنهاء لا تُعالج ملفات PDF الجديدة حتى يُفتح Tessary مجددًا.</numerusform>
        </translation>
    </message>
</context>
</TS>
