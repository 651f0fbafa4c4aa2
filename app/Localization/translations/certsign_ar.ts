<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.error.noCertificate</source>
        <translation>شهادة الموقّع مفقودة.</translation>
    </message>
    <message>
        <source>certSign.error.emptySignature</source>
        <translation>التوقيع الذي تم إنشاؤه فارغ.</translation>
    </message>
    <message>
        <source>certSign.error.unknown</source>
        <translation>خطأ غير معروف.</translation>
    </message>
    <message>
        <source>certSign.unknownSubject</source>
        <translation>شهادة بلا اسم</translation>
    </message>
    <message>
        <source>certSign.error.noPrivateKey</source>
        <translation>تتعذّر قراءة المفتاح الخاص للشهادة.</translation>
    </message>
    <message>
        <source>certSign.error.signatureFailed</source>
        <translation>تعذّر إنشاء التوقيع: %1</translation>
    </message>
    <message>
        <source>certSign.error.badPassphrase</source>
        <translation>كلمة مرور ملف الشهادة غير صحيحة.</translation>
    </message>
    <message>
        <source>certSign.error.noIdentityInFile</source>
        <translation>لا توجد شهادة مع مفتاحها الخاص للتوقيع بها.</translation>
    </message>
    <message>
        <source>certSign.error.unsupportedAlgorithm</source>
        <translation>مفتاح هذه الشهادة لا يدعم نوع التوقيع المطلوب.</translation>
    </message>
    <message>
        <source>certSign.error.signatureMismatch</source>
        <translation>التوقيع لا يطابق الشهادة، ولم يُنشأ أي مستند.</translation>
    </message>
    <message>
        <source>certSign.error.importFailed</source>
        <translation>تعذّرت قراءة ملف الشهادة.</translation>
    </message>
    <message>
        <source>certSign.error.persistFailed</source>
        <translation>تعذّر حفظ الشهادة في حلقة المفاتيح؛ ستحتاج في المرة القادمة إلى اختيار الملف من جديد.</translation>
    </message>
    <message>
        <source>certSign.error.forgetFailed</source>
        <translation>تعذّرت إزالة الشهادة من حلقة المفاتيح؛ فهي لا تزال محفوظة.</translation>
    </message>
    <message>
        <source>certSign.error.withStatus</source>
        <translation>‏%1 (الرمز %2)</translation>
    </message>
</context>
</TS>
