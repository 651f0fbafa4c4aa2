<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>position.topLeft</source>
        <translation>U góry po lewej</translation>
    </message>
    <message>
        <source>position.topCenter</source>
        <translation>U góry na środku</translation>
    </message>
    <message>
        <source>position.topRight</source>
        <translation>U góry po prawej</translation>
    </message>
    <message>
        <source>position.bottomLeft</source>
        <translation>Na dole po lewej</translation>
    </message>
    <message>
        <source>position.bottomCenter</source>
        <translation>Na dole na środku</translation>
    </message>
    <message>
        <source>position.bottomRight</source>
        <translation>Na dole po prawej</translation>
    </message>
    <message>
        <source>position.center</source>
        <translation>Środek strony</translation>
    </message>
    <message>
        <source>align.left</source>
        <translation>Do lewej</translation>
    </message>
    <message>
        <source>align.center</source>
        <translation>Do środka</translation>
    </message>
    <message>
        <source>align.right</source>
        <translation>Do prawej</translation>
    </message>
    <message>
        <source>common.fontSizeStepper</source>
        <translation>Rozmiar czcionki: %1 pt</translation>
    </message>
    <message>
        <source>watermark.defaultText</source>
        <translation>POUFNE</translation>
    </message>
    <message>
        <source>watermark.angleStepper</source>
        <translation>Kąt: %1°</translation>
    </message>
    <message>
        <source>Plantilla</source>
        <translation>Szablon</translation>
    </message>
    <message>
        <source>Posición</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Numerar páginas</source>
        <translation>Numeruj strony</translation>
    </message>
    <message>
        <source>Numerando…</source>
        <translation>Numerowanie…</translation>
    </message>
    <message>
        <source>Cabecera</source>
        <translation>Nagłówek</translation>
    </message>
    <message>
        <source>(vacío = sin cabecera)</source>
        <translation>(puste = bez nagłówka)</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Stopka</translation>
    </message>
    <message>
        <source>(vacío = sin pie)</source>
        <translation>(puste = bez stopki)</translation>
    </message>
    <message>
        <source>Alineación</source>
        <translation>Wyrównanie</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Rotación personalizada</source>
        <translation>Własny kąt</translation>
    </message>
    <message>
        <source>Aplicar marca de agua</source>
        <translation>Dodaj znak wodny</translation>
    </message>
    <message>
        <source>Contraseña de usuario (obligatoria)</source>
        <translation>Hasło użytkownika (wymagane)</translation>
    </message>
    <message>
        <source>protect.repeatUserPassword</source>
        <translation>Powtórz hasło użytkownika</translation>
    </message>
    <message>
        <source>protect.passwordsDiffer</source>
        <translation>Hasła nie są takie same.</translation>
    </message>
    <message>
        <source>Contraseña de propietario (opcional)</source>
        <translation>Hasło właściciela (opcjonalne)</translation>
    </message>
    <message>
        <source>igual que la de usuario</source>
        <translation>takie jak hasło użytkownika</translation>
    </message>
    <message>
        <source>Proteger PDF</source>
        <translation>Zabezpiecz PDF</translation>
    </message>
    <message>
        <source>Cifrando…</source>
        <translation>Szyfrowanie…</translation>
    </message>
    <message>
        <source>unlock.currentPassword</source>
        <translation>Obecne hasło dokumentu</translation>
    </message>
    <message>
        <source>Desbloquear PDF</source>
        <translation>Odblokuj PDF</translation>
    </message>
    <message>
        <source>Descifrando…</source>
        <translation>Odszyfrowywanie…</translation>
    </message>
    <message>
        <source>unlock.notProtected</source>
        <translation>Ten plik PDF nie jest chroniony hasłem.</translation>
    </message>
</context>
</TS>
