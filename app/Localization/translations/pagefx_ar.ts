<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>scalePages.currentSizes</source>
        <translation>حجم الصفحات الحالي</translation>
    </message>
    <message numerus="yes">
        <source>scalePages.mixedSizes</source>
        <translation>
            <numerusform>%1 صفحة بأحجام مختلفة</numerusform>
            <numerusform>صفحة واحدة بأحجام مختلفة</numerusform>
            <numerusform>صفحتان بأحجام مختلفة</numerusform>
            <numerusform>%1 صفحات بأحجام مختلفة</numerusform>
            <numerusform>%1 صفحة بأحجام مختلفة</numerusform>
            <numerusform>%1 صفحة بأحجام مختلفة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>scalePages.uniformSize</source>
        <translation>
            <numerusform>‏%1، %2 صفحة</numerusform>
            <numerusform>‏%1، صفحة واحدة</numerusform>
            <numerusform>‏%1، صفحتان</numerusform>
            <numerusform>‏%1، %2 صفحات</numerusform>
            <numerusform>‏%1، %2 صفحة</numerusform>
            <numerusform>‏%1، %2 صفحة</numerusform>
        </translation>
    </message>
    <message>
        <source>scalePages.landscape</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>scalePages.target</source>
        <translation>الحجم المطلوب</translation>
    </message>
    <message>
        <source>scalePages.matchFirst</source>
        <translation>مثل الصفحة الأولى</translation>
    </message>
    <message>
        <source>scalePages.stretch</source>
        <translation>تمديد لملء الصفحة</translation>
    </message>
    <message>
        <source>scalePages.stretchHint</source>
        <translation>من دون تمديد، يُغيَّر حجم كل صفحة بالتساوي وتوضع في الوسط مع الحفاظ على نسبها.</translation>
    </message>
    <message>
        <source>scalePages.cta</source>
        <translation>تغيير حجم الصفحات</translation>
    </message>
    <message>
        <source>scalePages.processing</source>
        <translation>جارٍ تغيير الحجم…</translation>
    </message>
    <message>
        <source>pageSize.a4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>pageSize.a3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>pageSize.a5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>pageSize.letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>pageSize.legal</source>
        <translation>قانوني (Legal)</translation>
    </message>
    <message>
        <source>pageSize.tabloid</source>
        <translation>تابلويد</translation>
    </message>
    <message>
        <source>flatten.inspect</source>
        <translation>تحليل المستند</translation>
    </message>
    <message>
        <source>flatten.inspecting</source>
        <translation>جارٍ التحليل…</translation>
    </message>
    <message>
        <source>flatten.nothing</source>
        <translation>لا يحتوي هذا المستند على حقول نماذج أو تعليقات توضيحية لتسطيحها.</translation>
    </message>
    <message>
        <source>flatten.foundLegend</source>
        <translation>ما وُجد في هذا المستند</translation>
    </message>
    <message numerus="yes">
        <source>flatten.forms</source>
        <translation>
            <numerusform>%1 حقل نموذج</numerusform>
            <numerusform>حقل نموذج واحد</numerusform>
            <numerusform>حقلا نموذج</numerusform>
            <numerusform>%1 حقول نماذج</numerusform>
            <numerusform>%1 حقل نموذج</numerusform>
            <numerusform>%1 حقل نموذج</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.annotations</source>
        <translation>
            <numerusform>%1 تعليق توضيحي</numerusform>
            <numerusform>تعليق توضيحي واحد</numerusform>
            <numerusform>تعليقان توضيحيان</numerusform>
            <numerusform>%1 تعليقات توضيحية</numerusform>
            <numerusform>%1 تعليقًا توضيحيًا</numerusform>
            <numerusform>%1 تعليق توضيحي</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.linksKeptHint</source>
        <translation>تبقى الروابط وتظل تعمل بعد التسطيح.</translation>
    </message>
    <message>
        <source>flatten.irreversible</source>
        <translation>بعد الحفظ، لا يمكن تعديل الحقول والتعليقات التوضيحية المسطحة.</translation>
    </message>
    <message>
        <source>flatten.cta</source>
        <translation>تسطيح</translation>
    </message>
    <message>
        <source>flatten.flattening</source>
        <translation>جارٍ التسطيح…</translation>
    </message>
    <message>
        <source>flatten.xfaWarning</source>
        <translation>يحتوي هذا المستند على نموذج XFA لا يغيّره التسطيح.</translation>
    </message>
    <message numerus="yes">
        <source>flatten.skippedWarning</source>
        <translation>
            <numerusform>%1 حقل بلا مظهر ولم يُسطَّح.</numerusform>
            <numerusform>حقل واحد بلا مظهر ولم يُسطَّح.</numerusform>
            <numerusform>حقلان بلا مظهر ولم يُسطَّحا.</numerusform>
            <numerusform>%1 حقول بلا مظهر ولم تُسطَّح.</numerusform>
            <numerusform>%1 حقلًا بلا مظهر ولم تُسطَّح.</numerusform>
            <numerusform>%1 حقل بلا مظهر ولم تُسطَّح.</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.skippedList</source>
        <translation>لم تُسطَّح: %1</translation>
    </message>
    <message numerus="yes">
        <source>flatten.noAppearance</source>
        <translation>
            <numerusform>أُزيل %1 تعليق توضيحي بلا مظهر.</numerusform>
            <numerusform>أُزيل تعليق توضيحي واحد بلا مظهر.</numerusform>
            <numerusform>أُزيل تعليقان توضيحيان بلا مظهر.</numerusform>
            <numerusform>أُزيلت %1 تعليقات توضيحية بلا مظهر.</numerusform>
            <numerusform>أُزيل %1 تعليقًا توضيحيًا بلا مظهر.</numerusform>
            <numerusform>أُزيل %1 تعليق توضيحي بلا مظهر.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.linksKept</source>
        <translation>
            <numerusform>أُبقي %1 رابط.</numerusform>
            <numerusform>أُبقي رابط واحد.</numerusform>
            <numerusform>أُبقي رابطان.</numerusform>
            <numerusform>أُبقيت %1 روابط.</numerusform>
            <numerusform>أُبقي %1 رابطًا.</numerusform>
            <numerusform>أُبقي %1 رابط.</numerusform>
        </translation>
    </message>
    <message>
        <source>overlay.pickOverlay</source>
        <translation>اختيار ملف PDF للتراكب…</translation>
    </message>
    <message>
        <source>overlay.changeOverlay</source>
        <translation>اختيار ملف PDF آخر…</translation>
    </message>
    <message>
        <source>overlay.pickHint</source>
        <translation>يفتح ملف PDF تُرسم صفحاته على هذا المستند.</translation>
    </message>
    <message>
        <source>overlay.overlayFile</source>
        <translation>ملف التراكب: %1</translation>
    </message>
    <message>
        <source>overlay.mode</source>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>overlay.modeRepeat</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>overlay.modeSequential</source>
        <translation>بالترتيب</translation>
    </message>
    <message>
        <source>overlay.modeRepeatHint</source>
        <translation>تُرسم الصفحة الأولى من التراكب على كل صفحة.</translation>
    </message>
    <message>
        <source>overlay.modeSequentialHint</source>
        <translation>توضع الصفحة ١ من التراكب على الصفحة ١، والصفحة ٢ على الصفحة ٢، وهكذا حتى نهاية المستند الأقصر.</translation>
    </message>
    <message>
        <source>overlay.position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>overlay.positionCenter</source>
        <translation>الوسط</translation>
    </message>
    <message>
        <source>overlay.positionTopLeft</source>
        <translation>أعلى اليسار</translation>
    </message>
    <message>
        <source>overlay.positionTopRight</source>
        <translation>أعلى اليمين</translation>
    </message>
    <message>
        <source>overlay.positionBottomLeft</source>
        <translation>أسفل اليسار</translation>
    </message>
    <message>
        <source>overlay.positionBottomRight</source>
        <translation>أسفل اليمين</translation>
    </message>
    <message>
        <source>overlay.scaleToFit</source>
        <translation>ملاءمة حجم الصفحة</translation>
    </message>
    <message>
        <source>overlay.behind</source>
        <translation>وضعه خلف المحتوى</translation>
    </message>
    <message>
        <source>overlay.behindWarning</source>
        <translation>خلف المحتوى، يختفي التراكب حيثما كانت للصفحة خلفية معتمة، كما في الصفحات الممسوحة ضوئيًا.</translation>
    </message>
    <message>
        <source>overlay.cta</source>
        <translation>تراكب PDF</translation>
    </message>
    <message>
        <source>overlay.processing</source>
        <translation>جارٍ التراكب…</translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch</source>
        <translation>
            <numerusform>لم يُطبَّق التراكب على أي صفحة من %2؛ %3.</numerusform>
            <numerusform>لم يُطبَّق التراكب إلا على صفحة واحدة من %2؛ %3.</numerusform>
            <numerusform>لم يُطبَّق التراكب إلا على صفحتين من %2؛ %3.</numerusform>
            <numerusform>لم يُطبَّق التراكب إلا على %1 صفحات من %2؛ %3.</numerusform>
            <numerusform>لم يُطبَّق التراكب إلا على %1 صفحة من %2؛ %3.</numerusform>
            <numerusform>لم يُطبَّق التراكب إلا على %1 صفحة من %2؛ %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%2</source>
        <translation>
            <numerusform>%2 صفحة</numerusform>
            <numerusform>صفحة واحدة</numerusform>
            <numerusform>صفحتين</numerusform>
            <numerusform>%2 صفحات</numerusform>
            <numerusform>%2 صفحة</numerusform>
            <numerusform>%2 صفحة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%3</source>
        <translation>
            <numerusform>عدد صفحات ملف التراكب: %3</numerusform>
            <numerusform>عدد صفحات ملف التراكب: %3</numerusform>
            <numerusform>عدد صفحات ملف التراكب: %3</numerusform>
            <numerusform>عدد صفحات ملف التراكب: %3</numerusform>
            <numerusform>عدد صفحات ملف التراكب: %3</numerusform>
            <numerusform>عدد صفحات ملف التراكب: %3</numerusform>
        </translation>
    </message>
</context>
</TS>
