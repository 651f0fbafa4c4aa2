<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>sign.notQualified</source>
        <translation>Hiermee wordt een afbeelding van je handtekening op de pagina gezet. Het is geen digitale handtekening met certificaat en heeft niet de rechtskracht van een gekwalificeerde handtekening.</translation>
    </message>
    <message>
        <source>sign.pickImage</source>
        <translation>Afbeelding van handtekening kiezen…</translation>
    </message>
    <message>
        <source>sign.changeImage</source>
        <translation>Afbeelding wijzigen…</translation>
    </message>
    <message>
        <source>sign.pngHint</source>
        <translation>Een PNG met transparante achtergrond ziet er het best uit.</translation>
    </message>
    <message>
        <source>sign.pageStepper</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>sign.previewLabel</source>
        <translation>Plaats van de handtekening</translation>
    </message>
    <message>
        <source>sign.previewHint</source>
        <translation>Sleep de rechthoek of verplaats hem met de pijltjestoetsen; met Shift per 10 punten.</translation>
    </message>
    <message>
        <source>sign.dragHint</source>
        <translation>Sleep de rechthoek naar de plek waar de handtekening moet komen.</translation>
    </message>
    <message>
        <source>sign.widthLabel</source>
        <translation>Breedte: %1 pt</translation>
    </message>
    <message>
        <source>sign.rotationWarning</source>
        <translation>Deze pagina is %1° gedraaid: de handtekening komt te staan zoals de pagina hier wordt getoond, rechtop.</translation>
    </message>
    <message>
        <source>sign.cta</source>
        <translation>Handtekening plaatsen</translation>
    </message>
    <message>
        <source>sign.signing</source>
        <translation>Handtekening plaatsen…</translation>
    </message>
</context>
</TS>
