<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>menu.file</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>menu.edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>menu.view</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>menu.window</source>
        <translation>&amp;نافذة</translation>
    </message>
    <message>
        <source>menu.help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>menu.newWindow</source>
        <translation>نافذة جديدة</translation>
    </message>
    <message>
        <source>Abrir…</source>
        <translation>فتح…</translation>
    </message>
    <message>
        <source>recent.menu</source>
        <translation>فتح المستندات الأخيرة</translation>
    </message>
    <message>
        <source>recent.empty</source>
        <translation>لا توجد مستندات حديثة</translation>
    </message>
    <message>
        <source>recent.clear</source>
        <translation>مسح القائمة</translation>
    </message>
    <message>
        <source>menu.quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>menu.redo</source>
        <translation>إعادة الإجراء</translation>
    </message>
    <message>
        <source>menu.cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>menu.copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>menu.paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>menu.selectAll</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>search.find</source>
        <translation>بحث…</translation>
    </message>
    <message>
        <source>menu.settings</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>view.mode.singlePage</source>
        <translation>صفحة واحدة</translation>
    </message>
    <message>
        <source>view.mode.continuous</source>
        <translation>متواصل</translation>
    </message>
    <message>
        <source>view.mode.twoUp</source>
        <translation>صفحتان</translation>
    </message>
    <message>
        <source>view.mode.twoUpContinuous</source>
        <translation>صفحتان متواصلتان</translation>
    </message>
    <message>
        <source>view.coverPage</source>
        <translation>صفحة الغلاف</translation>
    </message>
    <message>
        <source>view.actualSize</source>
        <translation>الحجم الفعلي</translation>
    </message>
    <message>
        <source>view.fitWindow</source>
        <translation>ملاءمة النافذة</translation>
    </message>
    <message>
        <source>view.firstPage</source>
        <translation>الصفحة الأولى</translation>
    </message>
    <message>
        <source>view.previousPage</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>view.nextPage</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>view.lastPage</source>
        <translation>الصفحة الأخيرة</translation>
    </message>
    <message>
        <source>view.speak</source>
        <translation>قراءة بصوت عالٍ</translation>
    </message>
    <message>
        <source>view.pauseSpeaking</source>
        <translation>إيقاف القراءة مؤقتًا</translation>
    </message>
    <message>
        <source>view.resumeSpeaking</source>
        <translation>استئناف القراءة</translation>
    </message>
    <message>
        <source>view.stopSpeaking</source>
        <translation>إيقاف القراءة</translation>
    </message>
    <message>
        <source>batch.menuItem</source>
        <translation>المعالجة المجمّعة…</translation>
    </message>
    <message>
        <source>certSign.menuItem</source>
        <translation>التوقيع بشهادة…</translation>
    </message>
    <message>
        <source>tab.next</source>
        <translation>علامة التبويب التالية</translation>
    </message>
    <message>
        <source>tab.previous</source>
        <translation>علامة التبويب السابقة</translation>
    </message>
    <message>
        <source>about.menuTitle</source>
        <translation>حول Tessary</translation>
    </message>
    <message>
        <source>quit.batchRunning.title</source>
        <translation>توجد معالجة مجمّعة قيد التشغيل</translation>
    </message>
    <message>
        <source>quit.batchRunning.message</source>
        <translation>إذا أنهيت الآن فلن تُعالَج الملفات المتبقية.</translation>
    </message>
    <message>
        <source>quit.batchRunning.quit</source>
        <translation>إنهاء على أي حال</translation>
    </message>
    <message>
        <source>menu.tools</source>
        <translation>&amp;الأدوات</translation>
    </message>
</context>
</TS>
