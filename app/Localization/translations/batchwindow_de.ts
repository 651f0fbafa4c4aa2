<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>batch.tabRun</source>
        <translation>Verarbeiten</translation>
    </message>
    <message>
        <source>batch.tabWatched</source>
        <translation>Überwachte Ordner</translation>
    </message>
    <message>
        <source>preset.nameTitle</source>
        <translation>Voreinstellung speichern</translation>
    </message>
    <message>
        <source>preset.namePlaceholder</source>
        <translation>Name der Voreinstellung</translation>
    </message>
    <message>
        <source>preset.nameBody</source>
        <translation>Die aktuellen Schritte werden unter diesem Namen gespeichert, zur erneuten Verwendung oder für einen überwachten Ordner.</translation>
    </message>
    <message>
        <source>batch.passwordTitle</source>
        <translation>Passwort zum Schützen</translation>
    </message>
    <message>
        <source>batch.passwordPlaceholder</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>batch.passwordBody</source>
        <translation>Jedes erzeugte PDF wird mit diesem Passwort verschlüsselt. Es wird nirgends gespeichert.</translation>
    </message>
    <message>
        <source>batch.run</source>
        <translation>Verarbeiten</translation>
    </message>
    <message numerus="yes">
        <source>batch.runCount</source>
        <translation>
            <numerusform>%1 Datei verarbeiten</numerusform>
            <numerusform>%1 Dateien verarbeiten</numerusform>
        </translation>
    </message>
    <message>
        <source>preset.menu</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>preset.delete</source>
        <translation>„%1“ löschen</translation>
    </message>
    <message>
        <source>preset.delete.confirmTitle</source>
        <translation>Voreinstellung „%1“ löschen?</translation>
    </message>
    <message>
        <source>preset.delete.confirmMessage</source>
        <translation>Überwachte Ordner, die sie verwenden, verarbeiten dann keine Dateien mehr. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>preset.saveCurrent</source>
        <translation>Als Voreinstellung speichern …</translation>
    </message>
    <message>
        <source>batch.stepsTitle</source>
        <translation>1. Schritte</translation>
    </message>
    <message>
        <source>batch.addStep</source>
        <translation>+ Schritt hinzufügen</translation>
    </message>
    <message>
        <source>batch.chainNote</source>
        <translation>Die Schritte werden der Reihe nach, von oben nach unten, auf jede Datei angewendet.</translation>
    </message>
    <message>
        <source>batch.lossyNote</source>
        <translation>Reduzieren, mehrere Seiten pro Blatt und Seitenskalierung verändern die Ergebnisse unumkehrbar.</translation>
    </message>
    <message>
        <source>batch.protectLastNote</source>
        <translation>Schützen muss der letzte Schritt sein: Nachfolgende Schritte können kein verschlüsseltes PDF öffnen und schlagen fehl.</translation>
    </message>
    <message>
        <source>batch.stepNumber</source>
        <translation>Schritt %1</translation>
    </message>
    <message>
        <source>batch.moveStepUp</source>
        <translation>Schritt nach oben</translation>
    </message>
    <message>
        <source>batch.moveStepDown</source>
        <translation>Schritt nach unten</translation>
    </message>
    <message>
        <source>batch.removeStep</source>
        <translation>Schritt entfernen</translation>
    </message>
    <message>
        <source>batch.protectNote</source>
        <translation>Das Passwort wird beim Start abgefragt und nie gespeichert.</translation>
    </message>
    <message>
        <source>batch.removeComments</source>
        <translation>Kommentare und Notizen</translation>
    </message>
    <message>
        <source>batch.removeMarks</source>
        <translation>Hervorhebungen und Markierungen</translation>
    </message>
    <message>
        <source>batch.removeStamps</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>batch.removeLinks</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>batch.flattenForms</source>
        <translation>Formularfelder</translation>
    </message>
    <message>
        <source>batch.flattenAnnotations</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>batch.flattenNothing</source>
        <translation>Mindestens eine Option wählen, sonst schlägt dieser Schritt bei jeder Datei fehl.</translation>
    </message>
    <message>
        <source>batch.step2</source>
        <translation>2. Dateien</translation>
    </message>
    <message>
        <source>batch.clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>batch.dropHint</source>
        <translation>PDFs hierher ziehen oder auswählen</translation>
    </message>
    <message>
        <source>batch.pickFiles</source>
        <translation>Dateien auswählen …</translation>
    </message>
    <message numerus="yes">
        <source>batch.fileCount</source>
        <translation>
            <numerusform>%1 Datei</numerusform>
            <numerusform>%1 Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.step3</source>
        <translation>3. Ziel</translation>
    </message>
    <message>
        <source>batch.chooseFolderButton</source>
        <translation>Zielordner auswählen …</translation>
    </message>
    <message>
        <source>batch.safetyNote</source>
        <translation>Die Originale bleiben unverändert: Jedes Ergebnis ist eine neue Datei und ersetzt nie eine andere.</translation>
    </message>
    <message numerus="yes">
        <source>batch.progressCount</source>
        <translation>
            <numerusform>%1 von %2</numerusform>
            <numerusform>%1 von %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done</source>
        <translation>
            <numerusform>%1 Datei fertig · %2</numerusform>
            <numerusform>%1 Dateien fertig · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done/%2</source>
        <translation>
            <numerusform>%2 fehlgeschlagen</numerusform>
            <numerusform>%2 fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.revealInFinder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Entfernen</translation>
    </message>
    <message numerus="yes">
        <source>batch.notReached</source>
        <translation>
            <numerusform>abgebrochen: %1 Datei nicht verarbeitet</numerusform>
            <numerusform>abgebrochen: %1 Dateien nicht verarbeitet</numerusform>
        </translation>
    </message>
</context>
</TS>
