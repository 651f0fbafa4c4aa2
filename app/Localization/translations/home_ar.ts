<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir PDF…</source>
        <translation>فتح PDF…</translation>
    </message>
    <message>
        <source>batch.subtitle</source>
        <translation>طبّق إعدادًا مسبقًا على ملفات كثيرة دفعة واحدة</translation>
    </message>
    <message>
        <source>batch.title</source>
        <translation>المعالجة المجمّعة</translation>
    </message>
    <message>
        <source>certSign.cardSubtitle</source>
        <translation>وقّع ملف PDF بشهادة رقمية (PAdES)</translation>
    </message>
    <message>
        <source>certSign.title</source>
        <translation>التوقيع بشهادة</translation>
    </message>
    <message>
        <source>home.drop.hint</source>
        <translation>أفلت ملف PDF هنا أو افتحه</translation>
    </message>
    <message>
        <source>home.local.badge</source>
        <translation>محلي بالكامل · بلا شبكة</translation>
    </message>
    <message>
        <source>home.recent.open</source>
        <translation>فتح «%1»</translation>
    </message>
    <message>
        <source>home.recents.title</source>
        <translation>الملفات الأخيرة</translation>
    </message>
    <message>
        <source>home.tagline</source>
        <translation>أدوات PDF تعمل على جهازك دون اتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>Rota, une, protege y transforma tu PDF sin que salga de tu Mac.</source>
        <translation>دوّر ملف PDF وادمجه واحمه وحوّله دون أن يغادر جهازك.</translation>
    </message>
    <message>
        <source>watch.cardSubtitle</source>
        <translation>عالج كل ملف PDF جديد في مجلد تلقائيًا</translation>
    </message>
    <message>
        <source>watch.title</source>
        <translation>المجلدات المراقبة</translation>
    </message>
</context>
</TS>
