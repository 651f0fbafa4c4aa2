<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>watch.body</source>
        <translation>Scegli una cartella e un preset: ogni nuovo PDF che arriva nella cartella mentre Tessary è aperto passa attraverso il preset e il risultato viene salvato in una sottocartella. Gli originali non vengono toccati.</translation>
    </message>
    <message>
        <source>watch.needsPreset</source>
        <translation>Salva prima un preset nella scheda «Elabora»; poi potrai monitorare cartelle con esso.</translation>
    </message>
    <message>
        <source>watch.empty</source>
        <translation>Nessuna cartella è ancora monitorata.</translation>
    </message>
    <message>
        <source>watch.add</source>
        <translation>Monitora una cartella</translation>
    </message>
    <message>
        <source>watch.needsPasswordNote</source>
        <translation>I preset che proteggono chiedono una password a ogni esecuzione, quindi non possono monitorare cartelle.</translation>
    </message>
    <message>
        <source>watch.lossyNote</source>
        <translation>Appiattire, più pagine per foglio e ridimensionare le pagine cambiano le pagine in modo definitivo: il risultato non si può annullare.</translation>
    </message>
    <message>
        <source>watch.toggle</source>
        <translation>Monitora %1</translation>
    </message>
    <message>
        <source>watch.presetMissingShort</source>
        <translation>Preset eliminato</translation>
    </message>
    <message>
        <source>watch.rowSubtitle</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>watch.choosePrompt</source>
        <translation>Scegli la cartella da monitorare</translation>
    </message>
    <message>
        <source>preset.needsPasswordLabel</source>
        <translation>%1 (richiede una password)</translation>
    </message>
    <message>
        <source>preset.lossyLabel</source>
        <translation>%1 (modifica le pagine)</translation>
    </message>
    <message>
        <source>watch.outputFolderDefault</source>
        <translation>Elaborati</translation>
    </message>
    <message>
        <source>watch.presetMissing</source>
        <translation>Una cartella non è più monitorata: il suo preset non esiste più.</translation>
    </message>
    <message>
        <source>watch.needsPassword</source>
        <translation>«%1» richiede una password, quindi non può monitorare cartelle.</translation>
    </message>
    <message>
        <source>watch.permissionLost</source>
        <translation>Impossibile aprire %1: non esiste, è nel cestino o non hai i permessi. Sarà di nuovo monitorata quando la riattiverai.</translation>
    </message>
    <message>
        <source>watch.bookmarkFailed</source>
        <translation>Impossibile aggiungere la cartella: non è leggibile.</translation>
    </message>
    <message>
        <source>quit.watching.title</source>
        <translation>Smettere di monitorare le cartelle?</translation>
    </message>
    <message>
        <source>quit.watching.quit</source>
        <translation>Esci</translation>
    </message>
    <message numerus="yes">
        <source>watch.processed</source>
        <translation>
            <numerusform>%1 file elaborato in %2</numerusform>
            <numerusform>%1 file elaborati in %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quit.watching.message</source>
        <translation>
            <numerusform>%1 cartella è monitorata. Dopo l’uscita, i nuovi PDF non vengono elaborati finché Tessary non viene riaperto.</numerusform>
            <numerusform>%1 cartelle sono monitorate. Dopo l’uscita, i nuovi PDF non vengono elaborati finché Tessary non viene riaperto.</numerusform>
        </translation>
    </message>
</context>
</TS>
