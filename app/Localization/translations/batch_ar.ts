<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.suffix.compressed</source>
        <translation>-مضغوط</translation>
    </message>
    <message>
        <source>suffix.rotated</source>
        <translation>-مدور</translation>
    </message>
    <message>
        <source>suffix.noMetadata</source>
        <translation>-بدون-بيانات-وصفية</translation>
    </message>
    <message>
        <source>suffix.watermark</source>
        <translation>-علامة-مائية</translation>
    </message>
    <message>
        <source>suffix.numbered</source>
        <translation>-مرقم</translation>
    </message>
    <message>
        <source>suffix.protected</source>
        <translation>-محمي</translation>
    </message>
    <message>
        <source>suffix.sanitized</source>
        <translation>-منظف</translation>
    </message>
    <message>
        <source>suffix.noAnnotations</source>
        <translation>-بدون-تعليقات</translation>
    </message>
    <message>
        <source>suffix.flattened</source>
        <translation>-مسطح</translation>
    </message>
    <message>
        <source>suffix.nUp</source>
        <translation>-صفحات-متعددة</translation>
    </message>
    <message>
        <source>suffix.resized</source>
        <translation>-معدل-الحجم</translation>
    </message>
    <message>
        <source>suffix.processed</source>
        <translation>-معالج</translation>
    </message>
    <message>
        <source>preset.untitled</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>batch.missingPassword</source>
        <translation>كلمة المرور لحماية ملف PDF مفقودة.</translation>
    </message>
    <message>
        <source>batch.stepAfterProtect</source>
        <translation>لا يمكن تنفيذ أي خطوة بعد الحماية لأن ملف PDF مشفّر بالفعل. اجعل الحماية آخر خطوة.</translation>
    </message>
    <message>
        <source>batch.notRegularFile</source>
        <translation>هذا ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>batch.chooseFolder</source>
        <translation>اختر المجلد الذي تُحفظ فيه النتائج.</translation>
    </message>
</context>
</TS>
