<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>position.topLeft</source>
        <translation>Linksboven</translation>
    </message>
    <message>
        <source>position.topCenter</source>
        <translation>Midden boven</translation>
    </message>
    <message>
        <source>position.topRight</source>
        <translation>Rechtsboven</translation>
    </message>
    <message>
        <source>position.bottomLeft</source>
        <translation>Linksonder</translation>
    </message>
    <message>
        <source>position.bottomCenter</source>
        <translation>Midden onder</translation>
    </message>
    <message>
        <source>position.bottomRight</source>
        <translation>Rechtsonder</translation>
    </message>
    <message>
        <source>position.center</source>
        <translation>Midden van de pagina</translation>
    </message>
    <message>
        <source>align.left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>align.center</source>
        <translation>Gecentreerd</translation>
    </message>
    <message>
        <source>align.right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>common.fontSizeStepper</source>
        <translation>Tekengrootte: %1 pt</translation>
    </message>
    <message>
        <source>watermark.defaultText</source>
        <translation>VERTROUWELIJK</translation>
    </message>
    <message>
        <source>watermark.angleStepper</source>
        <translation>Hoek: %1°</translation>
    </message>
    <message>
        <source>Plantilla</source>
        <translation>Sjabloon</translation>
    </message>
    <message>
        <source>Posición</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Numerar páginas</source>
        <translation>Pagina’s nummeren</translation>
    </message>
    <message>
        <source>Numerando…</source>
        <translation>Bezig met nummeren…</translation>
    </message>
    <message>
        <source>Cabecera</source>
        <translation>Koptekst</translation>
    </message>
    <message>
        <source>(vacío = sin cabecera)</source>
        <translation>(leeg = geen koptekst)</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Voettekst</translation>
    </message>
    <message>
        <source>(vacío = sin pie)</source>
        <translation>(leeg = geen voettekst)</translation>
    </message>
    <message>
        <source>Alineación</source>
        <translation>Uitlijning</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Rotación personalizada</source>
        <translation>Eigen hoek</translation>
    </message>
    <message>
        <source>Aplicar marca de agua</source>
        <translation>Watermerk toevoegen</translation>
    </message>
    <message>
        <source>Contraseña de usuario (obligatoria)</source>
        <translation>Gebruikerswachtwoord (verplicht)</translation>
    </message>
    <message>
        <source>protect.repeatUserPassword</source>
        <translation>Herhaal het gebruikerswachtwoord</translation>
    </message>
    <message>
        <source>protect.passwordsDiffer</source>
        <translation>De twee wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Contraseña de propietario (opcional)</source>
        <translation>Eigenaarswachtwoord (optioneel)</translation>
    </message>
    <message>
        <source>igual que la de usuario</source>
        <translation>gelijk aan het gebruikerswachtwoord</translation>
    </message>
    <message>
        <source>Proteger PDF</source>
        <translation>PDF beveiligen</translation>
    </message>
    <message>
        <source>Cifrando…</source>
        <translation>Bezig met versleutelen…</translation>
    </message>
    <message>
        <source>unlock.currentPassword</source>
        <translation>Huidig wachtwoord van het document</translation>
    </message>
    <message>
        <source>Desbloquear PDF</source>
        <translation>PDF ontgrendelen</translation>
    </message>
    <message>
        <source>Descifrando…</source>
        <translation>Bezig met ontsleutelen…</translation>
    </message>
    <message>
        <source>unlock.notProtected</source>
        <translation>Deze PDF is niet met een wachtwoord beveiligd.</translation>
    </message>
</context>
</TS>
