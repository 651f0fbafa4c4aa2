<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>position.topLeft</source>
        <translation>أعلى اليسار</translation>
    </message>
    <message>
        <source>position.topCenter</source>
        <translation>أعلى الوسط</translation>
    </message>
    <message>
        <source>position.topRight</source>
        <translation>أعلى اليمين</translation>
    </message>
    <message>
        <source>position.bottomLeft</source>
        <translation>أسفل اليسار</translation>
    </message>
    <message>
        <source>position.bottomCenter</source>
        <translation>أسفل الوسط</translation>
    </message>
    <message>
        <source>position.bottomRight</source>
        <translation>أسفل اليمين</translation>
    </message>
    <message>
        <source>position.center</source>
        <translation>وسط الصفحة</translation>
    </message>
    <message>
        <source>align.left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>align.center</source>
        <translation>وسط</translation>
    </message>
    <message>
        <source>align.right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>common.fontSizeStepper</source>
        <translation>حجم الخط: %1 نقطة</translation>
    </message>
    <message>
        <source>watermark.defaultText</source>
        <translation>سري</translation>
    </message>
    <message>
        <source>watermark.angleStepper</source>
        <translation>الزاوية: %1°</translation>
    </message>
    <message>
        <source>Plantilla</source>
        <translation>القالب</translation>
    </message>
    <message>
        <source>Posición</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Numerar páginas</source>
        <translation>ترقيم الصفحات</translation>
    </message>
    <message>
        <source>Numerando…</source>
        <translation>جارٍ الترقيم…</translation>
    </message>
    <message>
        <source>Cabecera</source>
        <translation>الترويسة</translation>
    </message>
    <message>
        <source>(vacío = sin cabecera)</source>
        <translation>(فارغ = بلا ترويسة)</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>التذييل</translation>
    </message>
    <message>
        <source>(vacío = sin pie)</source>
        <translation>(فارغ = بلا تذييل)</translation>
    </message>
    <message>
        <source>Alineación</source>
        <translation>المحاذاة</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Rotación personalizada</source>
        <translation>زاوية مخصصة</translation>
    </message>
    <message>
        <source>Aplicar marca de agua</source>
        <translation>إضافة العلامة المائية</translation>
    </message>
    <message>
        <source>Contraseña de usuario (obligatoria)</source>
        <translation>كلمة مرور المستخدم (إلزامية)</translation>
    </message>
    <message>
        <source>protect.repeatUserPassword</source>
        <translation>أعد كتابة كلمة مرور المستخدم</translation>
    </message>
    <message>
        <source>protect.passwordsDiffer</source>
        <translation>كلمتا المرور غير متطابقتين.</translation>
    </message>
    <message>
        <source>Contraseña de propietario (opcional)</source>
        <translation>كلمة مرور المالك (اختيارية)</translation>
    </message>
    <message>
        <source>igual que la de usuario</source>
        <translation>مثل كلمة مرور المستخدم</translation>
    </message>
    <message>
        <source>Proteger PDF</source>
        <translation>حماية PDF</translation>
    </message>
    <message>
        <source>Cifrando…</source>
        <translation>جارٍ التشفير…</translation>
    </message>
    <message>
        <source>unlock.currentPassword</source>
        <translation>كلمة المرور الحالية للمستند</translation>
    </message>
    <message>
        <source>Desbloquear PDF</source>
        <translation>فتح قفل PDF</translation>
    </message>
    <message>
        <source>Descifrando…</source>
        <translation>جارٍ فك التشفير…</translation>
    </message>
    <message>
        <source>unlock.notProtected</source>
        <translation>ملف PDF هذا غير محمي بكلمة مرور.</translation>
    </message>
</context>
</TS>
