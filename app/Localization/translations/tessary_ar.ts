<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Aceptar</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Anotación editada.</source>
        <translation>تم تعديل التعليق.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.invalidArgument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.parse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.wrongPassword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.write</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>search.matchCount</source>
        <translation type="unfinished"><numerusform></numerusform></translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speak.noText</source>
        <translation>لا يوجد نص للقراءة.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>جارٍ القراءة بصوت عالٍ.</translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>تم تطبيق التسطير.</translation>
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
</context>
</TS>
