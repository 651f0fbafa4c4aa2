<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.error.noCertificate</source>
        <translation>Het certificaat van de ondertekenaar ontbreekt.</translation>
    </message>
    <message>
        <source>certSign.error.emptySignature</source>
        <translation>De gemaakte handtekening is leeg.</translation>
    </message>
    <message>
        <source>certSign.error.unknown</source>
        <translation>Onbekende fout.</translation>
    </message>
    <message>
        <source>certSign.unknownSubject</source>
        <translation>Certificaat zonder naam</translation>
    </message>
    <message>
        <source>certSign.error.noPrivateKey</source>
        <translation>De privésleutel van het certificaat kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>certSign.error.signatureFailed</source>
        <translation>De handtekening kon niet worden gemaakt: %1</translation>
    </message>
    <message>
        <source>certSign.error.badPassphrase</source>
        <translation>Het wachtwoord van het certificaatbestand is onjuist.</translation>
    </message>
    <message>
        <source>certSign.error.noIdentityInFile</source>
        <translation>Er is geen certificaat met bijbehorende privésleutel om mee te ondertekenen.</translation>
    </message>
    <message>
        <source>certSign.error.unsupportedAlgorithm</source>
        <translation>De sleutel van dit certificaat ondersteunt het vereiste soort handtekening niet.</translation>
    </message>
    <message>
        <source>certSign.error.signatureMismatch</source>
        <translation>De handtekening komt niet overeen met het certificaat; er is geen document gemaakt.</translation>
    </message>
    <message>
        <source>certSign.error.importFailed</source>
        <translation>Het certificaatbestand kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>certSign.error.persistFailed</source>
        <translation>Het certificaat kon niet in de sleutelbos worden opgeslagen; de volgende keer moet je het bestand opnieuw kiezen.</translation>
    </message>
    <message>
        <source>certSign.error.forgetFailed</source>
        <translation>Het certificaat kon niet uit de sleutelbos worden verwijderd; het blijft opgeslagen.</translation>
    </message>
    <message>
        <source>certSign.error.withStatus</source>
        <translation>%1 (code %2)</translation>
    </message>
</context>
</TS>
