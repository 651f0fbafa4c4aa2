<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.subtitle</source>
        <translation>Onderteken een PDF met je digitale certificaat (PAdES).</translation>
    </message>
    <message>
        <source>certSign.notVisualSignature</source>
        <translation>Dit is een digitale handtekening in het bestand, geen op de pagina getekende handtekening.</translation>
    </message>
    <message>
        <source>certSign.qualifiedDependsOnCert</source>
        <translation>Of de handtekening als gekwalificeerd geldt, hangt af van je certificaat en de uitgever ervan.</translation>
    </message>
    <message>
        <source>certSign.noTimestamp</source>
        <translation>Er wordt geen tijdstempel van een vertrouwde tijdstempelautoriteit toegevoegd.</translation>
    </message>
    <message>
        <source>certSign.documentTitle</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>certSign.pickPdfTitle</source>
        <translation>Kies de PDF om te ondertekenen</translation>
    </message>
    <message>
        <source>certSign.pickPdfSubtitle</source>
        <translation>Er wordt een ondertekende kopie gemaakt; het origineel blijft ongewijzigd.</translation>
    </message>
    <message>
        <source>certSign.certificateTitle</source>
        <translation>Certificaat</translation>
    </message>
    <message>
        <source>certSign.sourceFile</source>
        <translation>PKCS#12-bestand</translation>
    </message>
    <message>
        <source>certSign.sourceKeychain</source>
        <translation>Sleutelbos</translation>
    </message>
    <message>
        <source>certSign.fileSourceNote</source>
        <translation>Gebruik een .p12- of .pfx-bestand met de wachtwoordzin. Het bestand wordt alleen gelezen.</translation>
    </message>
    <message>
        <source>certSign.pickP12</source>
        <translation>Certificaat kiezen…</translation>
    </message>
    <message>
        <source>certSign.passphrase</source>
        <translation>Wachtwoordzin</translation>
    </message>
    <message>
        <source>certSign.remember</source>
        <translation>Dit certificaat onthouden in de sleutelbos</translation>
    </message>
    <message>
        <source>certSign.rememberNote</source>
        <translation>Het certificaat en de wachtwoordzin worden in de sleutelbos van het bureaublad opgeslagen, nooit in een bestand of in de instellingen. Je kunt het later vergeten.</translation>
    </message>
    <message>
        <source>certSign.keychainWarning</source>
        <translation>Onderteken alleen met een certificaat dat van jou is. Mogelijk wordt gevraagd de sleutelbos te ontgrendelen.</translation>
    </message>
    <message>
        <source>certSign.scanKeychain</source>
        <translation>Certificaten zoeken</translation>
    </message>
    <message numerus="yes">
        <source>certSign.foundIdentities</source>
        <translation>
            <numerusform>%1 certificaat gevonden</numerusform>
            <numerusform>%1 certificaten gevonden</numerusform>
        </translation>
    </message>
    <message>
        <source>certSign.scanning</source>
        <translation>Bezig met zoeken…</translation>
    </message>
    <message>
        <source>certSign.chooseIdentity</source>
        <translation>Certificaat om mee te ondertekenen</translation>
    </message>
    <message>
        <source>certSign.chooseIdentityNone</source>
        <translation>Kies een certificaat</translation>
    </message>
    <message>
        <source>certSign.expiredWarning</source>
        <translation>Dit certificaat is verlopen; handtekeningen ermee worden mogelijk niet geaccepteerd.</translation>
    </message>
    <message>
        <source>certSign.forget</source>
        <translation>Dit certificaat vergeten</translation>
    </message>
    <message>
        <source>certSign.forget.title</source>
        <translation>Dit certificaat vergeten?</translation>
    </message>
    <message>
        <source>certSign.forget.message</source>
        <translation>‘%1’ en de wachtwoordzin worden uit de sleutelbos verwijderd. Het certificaatbestand blijft ongemoeid.</translation>
    </message>
    <message>
        <source>certSign.forget.confirm</source>
        <translation>Vergeten</translation>
    </message>
    <message>
        <source>certSign.forget.failed</source>
        <translation>‘%1’ kon niet uit de sleutelbos worden verwijderd: het is nog opgeslagen.</translation>
    </message>
    <message>
        <source>certSign.noIdentities</source>
        <translation>In de sleutelbos en de certificaatdatabase zijn geen certificaten gevonden waarmee je kunt ondertekenen.</translation>
    </message>
    <message>
        <source>certSign.optionsTitle</source>
        <translation>Handtekening</translation>
    </message>
    <message>
        <source>certSign.reason</source>
        <translation>Reden (optioneel)</translation>
    </message>
    <message>
        <source>certSign.reasonPlaceholder</source>
        <translation>bijv. Ik keur dit document goed</translation>
    </message>
    <message>
        <source>certSign.location</source>
        <translation>Locatie (optioneel)</translation>
    </message>
    <message>
        <source>certSign.locationPlaceholder</source>
        <translation>bijv. Amsterdam</translation>
    </message>
    <message>
        <source>certSign.stampBeforeWarning</source>
        <translation>Voeg watermerken, paginanummers of andere wijzigingen toe vóór het ondertekenen: elke latere wijziging maakt de handtekening ongeldig.</translation>
    </message>
    <message>
        <source>certSign.cta</source>
        <translation>PDF ondertekenen</translation>
    </message>
    <message>
        <source>certSign.signing</source>
        <translation>Bezig met ondertekenen…</translation>
    </message>
    <message>
        <source>certSign.signedWith</source>
        <translation>Ondertekend met %1</translation>
    </message>
    <message>
        <source>certSign.identityLabel</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>certSign.success</source>
        <translation>Ondertekend en opgeslagen als ‘%1’.</translation>
    </message>
    <message>
        <source>suffix.signed</source>
        <translation>-ondertekend</translation>
    </message>
    <message>
        <source>certSign.identitySelfSigned</source>
        <translation>%1 (zelfondertekend)</translation>
    </message>
</context>
</TS>
