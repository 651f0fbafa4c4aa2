<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>position.topLeft</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>position.topCenter</source>
        <translation>Oben mittig</translation>
    </message>
    <message>
        <source>position.topRight</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>position.bottomLeft</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>position.bottomCenter</source>
        <translation>Unten mittig</translation>
    </message>
    <message>
        <source>position.bottomRight</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>position.center</source>
        <translation>Seitenmitte</translation>
    </message>
    <message>
        <source>align.left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>align.center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>align.right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>common.fontSizeStepper</source>
        <translation>Schriftgröße: %1 pt</translation>
    </message>
    <message>
        <source>watermark.defaultText</source>
        <translation>VERTRAULICH</translation>
    </message>
    <message>
        <source>watermark.angleStepper</source>
        <translation>Winkel: %1°</translation>
    </message>
    <message>
        <source>Plantilla</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Posición</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Numerar páginas</source>
        <translation>Seiten nummerieren</translation>
    </message>
    <message>
        <source>Numerando…</source>
        <translation>Wird nummeriert …</translation>
    </message>
    <message>
        <source>Cabecera</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>(vacío = sin cabecera)</source>
        <translation>(leer = keine Kopfzeile)</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <source>(vacío = sin pie)</source>
        <translation>(leer = keine Fußzeile)</translation>
    </message>
    <message>
        <source>Alineación</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Rotación personalizada</source>
        <translation>Eigener Winkel</translation>
    </message>
    <message>
        <source>Aplicar marca de agua</source>
        <translation>Wasserzeichen hinzufügen</translation>
    </message>
    <message>
        <source>Contraseña de usuario (obligatoria)</source>
        <translation>Passwort zum Öffnen (erforderlich)</translation>
    </message>
    <message>
        <source>protect.repeatUserPassword</source>
        <translation>Passwort zum Öffnen wiederholen</translation>
    </message>
    <message>
        <source>protect.passwordsDiffer</source>
        <translation>Die beiden Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Contraseña de propietario (opcional)</source>
        <translation>Passwort des Eigentümers (optional)</translation>
    </message>
    <message>
        <source>igual que la de usuario</source>
        <translation>wie das Passwort zum Öffnen</translation>
    </message>
    <message>
        <source>Proteger PDF</source>
        <translation>PDF schützen</translation>
    </message>
    <message>
        <source>Cifrando…</source>
        <translation>Wird verschlüsselt …</translation>
    </message>
    <message>
        <source>unlock.currentPassword</source>
        <translation>Aktuelles Passwort des Dokuments</translation>
    </message>
    <message>
        <source>Desbloquear PDF</source>
        <translation>PDF entsperren</translation>
    </message>
    <message>
        <source>Descifrando…</source>
        <translation>Wird entschlüsselt …</translation>
    </message>
    <message>
        <source>unlock.notProtected</source>
        <translation>Dieses PDF ist nicht mit einem Passwort geschützt.</translation>
    </message>
</context>
</TS>
