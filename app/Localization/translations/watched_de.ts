<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>watch.body</source>
        <translation>Wählen Sie einen Ordner und eine Voreinstellung: Jedes neue PDF, das im Ordner ankommt, während Tessary geöffnet ist, durchläuft die Voreinstellung, und das Ergebnis wird in einem Unterordner gespeichert. Die Originale bleiben unverändert.</translation>
    </message>
    <message>
        <source>watch.needsPreset</source>
        <translation>Speichern Sie zuerst eine Voreinstellung im Tab „Verarbeiten“; danach können Sie damit Ordner überwachen.</translation>
    </message>
    <message>
        <source>watch.empty</source>
        <translation>Noch werden keine Ordner überwacht.</translation>
    </message>
    <message>
        <source>watch.add</source>
        <translation>Ordner überwachen</translation>
    </message>
    <message>
        <source>watch.needsPasswordNote</source>
        <translation>Voreinstellungen mit Schutz fragen bei jedem Lauf nach einem Passwort und können deshalb keine Ordner überwachen.</translation>
    </message>
    <message>
        <source>watch.lossyNote</source>
        <translation>Reduzieren, mehrere Seiten pro Blatt und Seiten skalieren verändern die Seiten endgültig: Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>watch.toggle</source>
        <translation>%1 überwachen</translation>
    </message>
    <message>
        <source>watch.presetMissingShort</source>
        <translation>Voreinstellung gelöscht</translation>
    </message>
    <message>
        <source>watch.rowSubtitle</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>watch.choosePrompt</source>
        <translation>Wählen Sie den zu überwachenden Ordner</translation>
    </message>
    <message>
        <source>preset.needsPasswordLabel</source>
        <translation>%1 (erfordert Passwort)</translation>
    </message>
    <message>
        <source>preset.lossyLabel</source>
        <translation>%1 (verändert Seiten)</translation>
    </message>
    <message>
        <source>watch.outputFolderDefault</source>
        <translation>Verarbeitet</translation>
    </message>
    <message>
        <source>watch.presetMissing</source>
        <translation>Ein Ordner wird nicht mehr überwacht: Seine Voreinstellung existiert nicht mehr.</translation>
    </message>
    <message>
        <source>watch.needsPassword</source>
        <translation>„%1“ erfordert ein Passwort und kann deshalb keine Ordner überwachen.</translation>
    </message>
    <message>
        <source>watch.permissionLost</source>
        <translation>%1 lässt sich nicht öffnen: Er fehlt, liegt im Papierkorb oder der Zugriff ist nicht erlaubt. Er wird wieder überwacht, sobald Sie ihn erneut einschalten.</translation>
    </message>
    <message>
        <source>watch.bookmarkFailed</source>
        <translation>Der Ordner konnte nicht hinzugefügt werden: Er ist nicht lesbar.</translation>
    </message>
    <message>
        <source>quit.watching.title</source>
        <translation>Überwachung der Ordner beenden?</translation>
    </message>
    <message>
        <source>quit.watching.quit</source>
        <translation>Beenden</translation>
    </message>
    <message numerus="yes">
        <source>watch.processed</source>
        <translation>
            <numerusform>%1 Datei aus %2 verarbeitet</numerusform>
            <numerusform>%1 Dateien aus %2 verarbeitet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quit.watching.message</source>
        <translation>
            <numerusform>%1 Ordner wird überwacht. Nach dem Beenden werden neue PDFs erst wieder verarbeitet, wenn Tessary geöffnet wird.</numerusform>
            <numerusform>%1 Ordner werden überwacht. Nach dem Beenden werden neue PDFs erst wieder verarbeitet, wenn Tessary geöffnet wird.</numerusform>
        </translation>
    </message>
</context>
</TS>
