<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.subtitle</source>
        <translation>وقّع ملف PDF بشهادتك الرقمية (PAdES).</translation>
    </message>
    <message>
        <source>certSign.notVisualSignature</source>
        <translation>هذا توقيع رقمي داخل الملف، وليس توقيعًا مرسومًا على الصفحة.</translation>
    </message>
    <message>
        <source>certSign.qualifiedDependsOnCert</source>
        <translation>يعتمد اعتبار التوقيع مؤهَّلًا على شهادتك والجهة التي أصدرتها.</translation>
    </message>
    <message>
        <source>certSign.noTimestamp</source>
        <translation>لا يُضاف ختم زمني من جهة ختم زمني موثوقة.</translation>
    </message>
    <message>
        <source>certSign.documentTitle</source>
        <translation>المستند</translation>
    </message>
    <message>
        <source>certSign.pickPdfTitle</source>
        <translation>اختر ملف PDF المراد توقيعه</translation>
    </message>
    <message>
        <source>certSign.pickPdfSubtitle</source>
        <translation>تُنشأ نسخة موقّعة، ويبقى الأصل كما هو.</translation>
    </message>
    <message>
        <source>certSign.certificateTitle</source>
        <translation>الشهادة</translation>
    </message>
    <message>
        <source>certSign.sourceFile</source>
        <translation>ملف PKCS#12</translation>
    </message>
    <message>
        <source>certSign.sourceKeychain</source>
        <translation>حلقة المفاتيح</translation>
    </message>
    <message>
        <source>certSign.fileSourceNote</source>
        <translation>استخدم ملف ‎.p12 أو ‎.pfx مع عبارة مروره. يُقرأ الملف فقط.</translation>
    </message>
    <message>
        <source>certSign.pickP12</source>
        <translation>اختيار شهادة…</translation>
    </message>
    <message>
        <source>certSign.passphrase</source>
        <translation>عبارة المرور</translation>
    </message>
    <message>
        <source>certSign.remember</source>
        <translation>تذكّر هذه الشهادة في حلقة المفاتيح</translation>
    </message>
    <message>
        <source>certSign.rememberNote</source>
        <translation>تُحفظ الشهادة وعبارة مرورها في حلقة مفاتيح سطح المكتب، ولا تُحفظ أبدًا في ملف أو في الإعدادات. يمكنك نسيانها لاحقًا.</translation>
    </message>
    <message>
        <source>certSign.keychainWarning</source>
        <translation>لا توقّع إلا بشهادة تخصّك. قد يُطلب منك فتح قفل حلقة المفاتيح.</translation>
    </message>
    <message>
        <source>certSign.scanKeychain</source>
        <translation>البحث عن الشهادات</translation>
    </message>
    <message numerus="yes">
        <source>certSign.foundIdentities</source>
        <translation>
            <numerusform>لم يُعثر على أي شهادة</numerusform>
            <numerusform>عُثر على شهادة واحدة</numerusform>
            <numerusform>عُثر على شهادتين</numerusform>
            <numerusform>عُثر على %1 شهادات</numerusform>
            <numerusform>عُثر على %1 شهادة</numerusform>
            <numerusform>عُثر على %1 شهادة</numerusform>
        </translation>
    </message>
    <message>
        <source>certSign.scanning</source>
        <translation>جارٍ البحث…</translation>
    </message>
    <message>
        <source>certSign.chooseIdentity</source>
        <translation>شهادة التوقيع</translation>
    </message>
    <message>
        <source>certSign.chooseIdentityNone</source>
        <translation>اختر شهادة</translation>
    </message>
    <message>
        <source>certSign.expiredWarning</source>
        <translation>انتهت صلاحية هذه الشهادة، وقد لا تُقبل التواقيع التي تُنشأ بها.</translation>
    </message>
    <message>
        <source>certSign.forget</source>
        <translation>نسيان هذه الشهادة</translation>
    </message>
    <message>
        <source>certSign.forget.title</source>
        <translation>هل تريد نسيان هذه الشهادة؟</translation>
    </message>
    <message>
        <source>certSign.forget.message</source>
        <translation>ستُزال «%1» وعبارة مرورها من حلقة المفاتيح. لن يُمسّ ملف الشهادة.</translation>
    </message>
    <message>
        <source>certSign.forget.confirm</source>
        <translation>نسيان</translation>
    </message>
    <message>
        <source>certSign.forget.failed</source>
        <translation>تعذّرت إزالة «%1» من حلقة المفاتيح: لا تزال محفوظة.</translation>
    </message>
    <message>
        <source>certSign.noIdentities</source>
        <translation>لم يُعثر على شهادات قادرة على التوقيع في حلقة المفاتيح أو في قاعدة بيانات الشهادات.</translation>
    </message>
    <message>
        <source>certSign.optionsTitle</source>
        <translation>التوقيع</translation>
    </message>
    <message>
        <source>certSign.reason</source>
        <translation>السبب (اختياري)</translation>
    </message>
    <message>
        <source>certSign.reasonPlaceholder</source>
        <translation>مثلًا: أوافق على هذا المستند</translation>
    </message>
    <message>
        <source>certSign.location</source>
        <translation>المكان (اختياري)</translation>
    </message>
    <message>
        <source>certSign.locationPlaceholder</source>
        <translation>مثلًا: القاهرة</translation>
    </message>
    <message>
        <source>certSign.stampBeforeWarning</source>
        <translation>أضف العلامات المائية وأرقام الصفحات وأي تغييرات أخرى قبل التوقيع: أي تغيير لاحق يُبطل التوقيع.</translation>
    </message>
    <message>
        <source>certSign.cta</source>
        <translation>توقيع ملف PDF</translation>
    </message>
    <message>
        <source>certSign.signing</source>
        <translation>جارٍ التوقيع…</translation>
    </message>
    <message>
        <source>certSign.signedWith</source>
        <translation>وُقّع بـ %1</translation>
    </message>
    <message>
        <source>certSign.identityLabel</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>certSign.success</source>
        <translation>وُقّع وحُفظ باسم «%1».</translation>
    </message>
    <message>
        <source>suffix.signed</source>
        <translation>-موقّع</translation>
    </message>
    <message>
        <source>certSign.identitySelfSigned</source>
        <translation>%1 (موقَّع ذاتيًا)</translation>
    </message>
</context>
</TS>
