<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Anotación editada.</source>
        <translation>Anmerkung bearbeitet.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>Zeichnung hinzugefügt.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>Notiz bearbeiten</translation>
    </message>
    <message>
        <source>engine.error.encrypted</source>
        <translation>Das PDF ist verschlüsselt. Öffnen Sie es mit seinem Passwort und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>engine.error.internal</source>
        <translation>Interner Fehler der PDF-Engine.</translation>
    </message>
    <message>
        <source>engine.error.invalidArgument</source>
        <translation>Die Optionen des Vorgangs sind ungültig.</translation>
    </message>
    <message>
        <source>engine.error.limit</source>
        <translation>Das PDF überschreitet die Grenzen für Größe oder Komplexität, die verarbeitet werden können.</translation>
    </message>
    <message>
        <source>engine.error.parse</source>
        <translation>Das PDF konnte nicht gelesen werden: Die Datei ist beschädigt oder kein PDF.</translation>
    </message>
    <message>
        <source>engine.error.wrongPassword</source>
        <translation>Das Passwort ist nicht korrekt.</translation>
    </message>
    <message>
        <source>engine.error.write</source>
        <translation>Das resultierende PDF konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Escribe el texto…</source>
        <translation>Text eingeben …</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>Notiz eingeben …</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>Notiz hinzugefügt.</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>Hervorhebung angewendet.</translation>
    </message>
    <message>
        <source>save.failed</source>
        <translation>„%1“ konnte nicht gespeichert werden.</translation>
    </message>
    <message numerus="yes">
        <source>search.matchCount</source>
        <translation>
            <numerusform>%1 Treffer</numerusform>
            <numerusform>%1 Treffer</numerusform>
        </translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cabecera/pie aplicados.</source>
        <translation>Kopf- und Fußzeile angewendet.</translation>
    </message>
    <message>
        <source>Marca de agua aplicada.</source>
        <translation>Wasserzeichen angewendet.</translation>
    </message>
    <message>
        <source>Marcadores añadidos.</source>
        <translation>Lesezeichen hinzugefügt.</translation>
    </message>
    <message>
        <source>No se pudo abrir el PDF.</source>
        <translation>Das PDF konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No se pudo recargar el documento tras aplicar el cambio.</source>
        <translation>Das Dokument konnte nach der Änderung nicht neu geladen werden.</translation>
    </message>
    <message>
        <source>Numeración de páginas aplicada.</source>
        <translation>Seitennummerierung angewendet.</translation>
    </message>
    <message>
        <source>Orden de páginas aplicado.</source>
        <translation>Seitenreihenfolge angewendet.</translation>
    </message>
    <message>
        <source>PDF añadido/unido.</source>
        <translation>PDF angehängt und zusammengeführt.</translation>
    </message>
    <message>
        <source>PDF creado a partir de las imágenes.</source>
        <translation>PDF aus den Bildern erstellt.</translation>
    </message>
    <message>
        <source>PDF desbloqueado.</source>
        <translation>PDF entsperrt.</translation>
    </message>
    <message>
        <source>PDF protegido con contraseña.</source>
        <translation>PDF mit Passwort geschützt.</translation>
    </message>
    <message>
        <source>Páginas eliminadas.</source>
        <translation>Seiten gelöscht.</translation>
    </message>
    <message>
        <source>Recorte aplicado.</source>
        <translation>Zuschnitt angewendet.</translation>
    </message>
    <message>
        <source>Rotación aplicada.</source>
        <translation>Drehung angewendet.</translation>
    </message>
    <message>
        <source>Sin título</source>
        <translation>Unbenannt</translation>
    </message>
    <message numerus="yes">
        <source>attachments.added</source>
        <translation>
            <numerusform>%1 Anhang hinzugefügt.</numerusform>
            <numerusform>%1 Anhänge hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.extracted</source>
        <translation>Anhang als „%1“ gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removed</source>
        <translation>
            <numerusform>%1 Anhang entfernt.</numerusform>
            <numerusform>%1 Anhänge entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.compress.alreadyOptimal</source>
        <translation>Das PDF war bereits optimiert; es wurde nicht geändert.</translation>
    </message>
    <message>
        <source>doc.compress.success</source>
        <translation>PDF komprimiert: von %1 auf %2 Byte.</translation>
    </message>
    <message>
        <source>doc.encrypted.removeButton</source>
        <translation>Schutz entfernen</translation>
    </message>
    <message>
        <source>doc.encrypted.removeMessage</source>
        <translation>Dieses Werkzeug kann nicht mit einem verschlüsselten PDF arbeiten. Das Passwort zum Öffnen wird entfernt (als Schritt, den Sie rückgängig machen können), dann wird das Werkzeug angewendet.</translation>
    </message>
    <message>
        <source>doc.encrypted.removeTitle</source>
        <translation>Schutz des PDFs entfernen?</translation>
    </message>
    <message>
        <source>doc.extract.success</source>
        <translation>Seiten nach „%1“ extrahiert.</translation>
    </message>
    <message numerus="yes">
        <source>doc.extractText.success</source>
        <translation>
            <numerusform>Text extrahiert: %1 Zeichen.</numerusform>
            <numerusform>Text extrahiert: %1 Zeichen.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.pdfToImages.pagesMissing</source>
        <translation>Die Engine hat nicht alle angeforderten Seiten geliefert; der Export ist unvollständig.</translation>
    </message>
    <message numerus="yes">
        <source>doc.pdfToImages.success</source>
        <translation>
            <numerusform>%1 Seite als Bild nach „%2“ exportiert.</numerusform>
            <numerusform>%1 Seiten als Bilder nach „%2“ exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.save.noData</source>
        <translation>Es gibt nichts zu speichern.</translation>
    </message>
    <message>
        <source>doc.save.success</source>
        <translation>„%1“ gespeichert.</translation>
    </message>
    <message>
        <source>doc.staleResult</source>
        <translation>Das Dokument hat sich während der Verarbeitung geändert; das Ergebnis wurde nicht übernommen. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>doc.stripMetadata.success</source>
        <translation>Metadaten entfernt.</translation>
    </message>
    <message>
        <source>file.documentBase</source>
        <translation>Dokument</translation>
    </message>
    <message numerus="yes">
        <source>flatten.partial</source>
        <translation>
            <numerusform>Reduziert; %1 Feld konnte nicht reduziert werden und blieb unverändert.</numerusform>
            <numerusform>Reduziert; %1 Felder konnten nicht reduziert werden und blieben unverändert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success</source>
        <translation>
            <numerusform>Reduziert: %1 Formularfeld und %2 Anmerkungen.</numerusform>
            <numerusform>Reduziert: %1 Formularfelder und %2 Anmerkungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.go</source>
        <translation>Los</translation>
    </message>
    <message numerus="yes">
        <source>goto.message</source>
        <translation>
            <numerusform>Geben Sie eine Seitenzahl von 1 bis %1 ein.</numerusform>
            <numerusform>Geben Sie eine Seitenzahl von 1 bis %1 ein.</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.title</source>
        <translation>Gehe zu Seite</translation>
    </message>
    <message numerus="yes">
        <source>images.appended.success</source>
        <translation>
            <numerusform>%1 Bild als Seite hinzugefügt.</numerusform>
            <numerusform>%1 Bilder als Seiten hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success</source>
        <translation>
            <numerusform>%1 Seite auf %2 Blätter verteilt.</numerusform>
            <numerusform>%1 Seiten auf %2 Blätter verteilt.</numerusform>
        </translation>
    </message>
    <message>
        <source>output.chooseFolder</source>
        <translation>Zielordner auswählen</translation>
    </message>
    <message numerus="yes">
        <source>overlay.success</source>
        <translation>
            <numerusform>Überlagerung auf %1 Seite angewendet.</numerusform>
            <numerusform>Überlagerung auf %1 Seiten angewendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>password.message</source>
        <translation>Dieses PDF ist geschützt. Geben Sie sein Passwort ein, um es zu öffnen.</translation>
    </message>
    <message>
        <source>password.placeholder</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>password.title</source>
        <translation>Passwortgeschütztes PDF</translation>
    </message>
    <message>
        <source>password.unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>password.wrong</source>
        <translation>Das Passwort ist nicht korrekt. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>removeAnnotations.success</source>
        <translation>Anmerkungen entfernt.</translation>
    </message>
    <message>
        <source>sanitize.success</source>
        <translation>Aktive Inhalte entfernt.</translation>
    </message>
    <message>
        <source>scalePages.alreadyUniform</source>
        <translation>Alle Seiten hatten bereits diese Größe; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>scalePages.success</source>
        <translation>Seiten skaliert.</translation>
    </message>
    <message>
        <source>sign.success</source>
        <translation>Unterschrift auf Seite %1 platziert.</translation>
    </message>
    <message>
        <source>speak.noText</source>
        <translation>Es gibt keinen Text zum Vorlesen.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>Wird vorgelesen.</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.saved</source>
        <translation>
            <numerusform>%1 Teil in „%2“ gespeichert.</numerusform>
            <numerusform>%1 Teile in „%2“ gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>Unterstreichung angewendet.</translation>
    </message>
    <message>
        <source>suffix.extractedPages</source>
        <translation>-Seiten</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>Durchstreichung angewendet.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>Text hinzugefügt.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>Freitext</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>unsaved.alert.dontSave</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>unsaved.alert.message</source>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>unsaved.alert.newWindow</source>
        <translation>In neuem Fenster öffnen</translation>
    </message>
    <message>
        <source>unsaved.alert.save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>unsaved.alert.saveAs</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>unsaved.alert.title</source>
        <translation>Änderungen an „%1“ speichern?</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>output.folderPanel.title</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>save.fixedFolderUnavailable</source>
        <translation>Der feste Zielordner ist nicht verfügbar. Wählen Sie, wo die Datei gespeichert werden soll.</translation>
    </message>
</context>
</TS>
