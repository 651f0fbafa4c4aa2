<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>watch.body</source>
        <translation>Kies een map en een voorinstelling: elke nieuwe PDF die in de map binnenkomt terwijl Tessary open is, gaat door de voorinstelling en het resultaat wordt in een submap opgeslagen. De originelen blijven ongewijzigd.</translation>
    </message>
    <message>
        <source>watch.needsPreset</source>
        <translation>Sla eerst een voorinstelling op via het tabblad ‘Verwerken’; daarna kun je er mappen mee bewaken.</translation>
    </message>
    <message>
        <source>watch.empty</source>
        <translation>Er worden nog geen mappen bewaakt.</translation>
    </message>
    <message>
        <source>watch.add</source>
        <translation>Map bewaken</translation>
    </message>
    <message>
        <source>watch.needsPasswordNote</source>
        <translation>Voorinstellingen die beveiligen vragen bij elke uitvoering om een wachtwoord en kunnen dus geen mappen bewaken.</translation>
    </message>
    <message>
        <source>watch.lossyNote</source>
        <translation>Plat maken, meerdere pagina’s per vel en pagina’s schalen veranderen de pagina’s blijvend: het resultaat kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>watch.toggle</source>
        <translation>%1 bewaken</translation>
    </message>
    <message>
        <source>watch.presetMissingShort</source>
        <translation>Voorinstelling verwijderd</translation>
    </message>
    <message>
        <source>watch.rowSubtitle</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>watch.choosePrompt</source>
        <translation>Kies de map die je wilt bewaken</translation>
    </message>
    <message>
        <source>preset.needsPasswordLabel</source>
        <translation>%1 (vraagt om wachtwoord)</translation>
    </message>
    <message>
        <source>preset.lossyLabel</source>
        <translation>%1 (verandert pagina’s)</translation>
    </message>
    <message>
        <source>watch.outputFolderDefault</source>
        <translation>Verwerkt</translation>
    </message>
    <message>
        <source>watch.presetMissing</source>
        <translation>Een map wordt niet meer bewaakt: de voorinstelling bestaat niet meer.</translation>
    </message>
    <message>
        <source>watch.needsPassword</source>
        <translation>‘%1’ vraagt om een wachtwoord en kan dus geen mappen bewaken.</translation>
    </message>
    <message>
        <source>watch.permissionLost</source>
        <translation>%1 kan niet worden geopend: de map ontbreekt, staat in de prullenbak of je hebt er geen toegang toe. Hij wordt weer bewaakt zodra je hem opnieuw inschakelt.</translation>
    </message>
    <message>
        <source>watch.bookmarkFailed</source>
        <translation>De map kon niet worden toegevoegd: hij is niet leesbaar.</translation>
    </message>
    <message>
        <source>quit.watching.title</source>
        <translation>Stoppen met mappen bewaken?</translation>
    </message>
    <message>
        <source>quit.watching.quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message numerus="yes">
        <source>watch.processed</source>
        <translation>
            <numerusform>%1 bestand verwerkt uit %2</numerusform>
            <numerusform>%1 bestanden verwerkt uit %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quit.watching.message</source>
        <translation>
            <numerusform>%1 map wordt bewaakt. Na het stoppen worden nieuwe PDF’s pas verwerkt als Tessary weer geopend is.</numerusform>
            <numerusform>%1 mappen worden bewaakt. Na het stoppen worden nieuwe PDF’s pas verwerkt als Tessary weer geopend is.</numerusform>
        </translation>
    </message>
</context>
</TS>
