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
        <translation>PDF komprimiert: von %1 auf %2.</translation>
    </message>
    <message numerus="yes">
        <source>doc.compress.success/%2</source>
        <translation>
            <numerusform>%2 Byte</numerusform>
            <numerusform>%2 Byte</numerusform>
        </translation>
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
            <numerusform>Reduziert: %1 Formularfeld und %2.</numerusform>
            <numerusform>Reduziert: %1 Formularfelder und %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success/%2</source>
        <translation>
            <numerusform>%2 Anmerkung</numerusform>
            <numerusform>%2 Anmerkungen</numerusform>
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
        <translation>Zu Seite wechseln</translation>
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
            <numerusform>%1 Seite auf %2 angeordnet.</numerusform>
            <numerusform>%1 Seiten auf %2 angeordnet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success/%2</source>
        <translation>
            <numerusform>%2 Blatt</numerusform>
            <numerusform>%2 Blättern</numerusform>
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
    <message>
        <source>category.organize</source>
        <translation>Ordnen</translation>
    </message>
    <message>
        <source>category.convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>category.edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>category.secure</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>tool.merge.title</source>
        <translation>PDFs zusammenführen</translation>
    </message>
    <message>
        <source>tool.merge.subtitle</source>
        <translation>Fügt mehrere PDFs zu einem Dokument zusammen.</translation>
    </message>
    <message>
        <source>tool.split.title</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>tool.split.subtitle</source>
        <translation>Verteilt Seiten oder Seitenbereiche auf neue Dokumente.</translation>
    </message>
    <message>
        <source>tool.rotate.title</source>
        <translation>Seiten drehen</translation>
    </message>
    <message>
        <source>tool.rotate.subtitle</source>
        <translation>Dreht die gewählten Seiten in Schritten von 90 Grad.</translation>
    </message>
    <message>
        <source>tool.reorder.title</source>
        <translation>Seiten neu ordnen</translation>
    </message>
    <message>
        <source>tool.reorder.subtitle</source>
        <translation>Ändert die Reihenfolge der Seiten.</translation>
    </message>
    <message>
        <source>tool.crop.title</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>tool.crop.subtitle</source>
        <translation>Schneidet die Ränder der Seiten ab.</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.title</source>
        <translation>Bilder zu PDF</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.subtitle</source>
        <translation>Fasst Bilder in einem PDF-Dokument zusammen.</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.title</source>
        <translation>PDF zu Bildern</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.subtitle</source>
        <translation>Exportiert jede Seite als PNG- oder JPEG-Bild.</translation>
    </message>
    <message>
        <source>tool.extract-text.title</source>
        <translation>Text extrahieren</translation>
    </message>
    <message>
        <source>tool.extract-text.subtitle</source>
        <translation>Speichert den Text des Dokuments als reinen Text.</translation>
    </message>
    <message>
        <source>tool.page-numbers.title</source>
        <translation>Seitenzahlen</translation>
    </message>
    <message>
        <source>tool.page-numbers.subtitle</source>
        <translation>Nummeriert die Seiten in Stil und Position Ihrer Wahl.</translation>
    </message>
    <message>
        <source>tool.header-footer.title</source>
        <translation>Kopf- und Fußzeile</translation>
    </message>
    <message>
        <source>tool.header-footer.subtitle</source>
        <translation>Fügt über oder unter jeder Seite einen Text hinzu.</translation>
    </message>
    <message>
        <source>tool.watermark.title</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <source>tool.watermark.subtitle</source>
        <translation>Setzt einen Text quer über die Seiten.</translation>
    </message>
    <message>
        <source>tool.bookmarks.title</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>tool.bookmarks.subtitle</source>
        <translation>Erstellt und bearbeitet die Lesezeichen des Dokuments.</translation>
    </message>
    <message>
        <source>tool.protect.title</source>
        <translation>Mit Passwort schützen</translation>
    </message>
    <message>
        <source>tool.protect.subtitle</source>
        <translation>Verschlüsselt das Dokument und beschränkt, was damit erlaubt ist.</translation>
    </message>
    <message>
        <source>tool.unlock.title</source>
        <translation>Passwort entfernen</translation>
    </message>
    <message>
        <source>tool.unlock.subtitle</source>
        <translation>Entfernt das Passwort aus dem geöffneten Dokument.</translation>
    </message>
    <message>
        <source>tool.compress.title</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>tool.compress.subtitle</source>
        <translation>Verkleinert die Datei.</translation>
    </message>
    <message>
        <source>tool.pdf-info.title</source>
        <translation>PDF-Informationen</translation>
    </message>
    <message>
        <source>tool.pdf-info.subtitle</source>
        <translation>Zeigt Metadaten, Schriften und Aufbau des Dokuments.</translation>
    </message>
    <message>
        <source>tool.sanitize.title</source>
        <translation>Dokument bereinigen</translation>
    </message>
    <message>
        <source>tool.sanitize.subtitle</source>
        <translation>Entfernt Skripte, automatische Aktionen und andere aktive Inhalte.</translation>
    </message>
    <message>
        <source>tool.remove-annotations.title</source>
        <translation>Anmerkungen entfernen</translation>
    </message>
    <message>
        <source>tool.remove-annotations.subtitle</source>
        <translation>Löscht Kommentare, Markierungen und andere Anmerkungen.</translation>
    </message>
    <message>
        <source>tool.scale-pages.title</source>
        <translation>Seiten skalieren</translation>
    </message>
    <message>
        <source>tool.scale-pages.subtitle</source>
        <translation>Passt die Seiten an ein anderes Papierformat an.</translation>
    </message>
    <message>
        <source>tool.n-up.title</source>
        <translation>Mehrere Seiten pro Blatt</translation>
    </message>
    <message>
        <source>tool.n-up.subtitle</source>
        <translation>Setzt 2, 4 oder mehr Seiten auf jedes Blatt.</translation>
    </message>
    <message>
        <source>tool.overlay.title</source>
        <translation>PDF überlagern</translation>
    </message>
    <message>
        <source>tool.overlay.subtitle</source>
        <translation>Legt die Seiten eines anderen PDFs über oder unter diese.</translation>
    </message>
    <message>
        <source>tool.flatten.title</source>
        <translation>Formulare/Anmerkungen reduzieren</translation>
    </message>
    <message>
        <source>tool.flatten.subtitle</source>
        <translation>Macht Formulare und Anmerkungen zu festem Seiteninhalt.</translation>
    </message>
    <message>
        <source>tool.split-by-size.title</source>
        <translation>Nach Größe teilen</translation>
    </message>
    <message>
        <source>tool.split-by-size.subtitle</source>
        <translation>Zerlegt das Dokument in Teile bis zu einer gewählten Größe.</translation>
    </message>
    <message>
        <source>tool.add-attachments.title</source>
        <translation>Dateien anhängen</translation>
    </message>
    <message>
        <source>tool.add-attachments.subtitle</source>
        <translation>Bettet Dateien in das PDF ein.</translation>
    </message>
    <message>
        <source>tool.sign.title</source>
        <translation>Visuelle Unterschrift</translation>
    </message>
    <message>
        <source>tool.sign.subtitle</source>
        <translation>Setzt das Bild einer Unterschrift auf eine Seite.</translation>
    </message>
    <message>
        <source>tool.image-convert.title</source>
        <translation>Bilder konvertieren</translation>
    </message>
    <message>
        <source>tool.image-convert.subtitle</source>
        <translation>Ändert das Format von PNG-, JPEG-, WebP- oder SVG-Bildern.</translation>
    </message>
    <message>
        <source>doc.onlyProtectionRemoved</source>
        <translation>Der Schutz wurde entfernt; das Werkzeug fand sonst nichts zu ändern.</translation>
    </message>
    <message>
        <source>print.noPages</source>
        <translation>Es wurden keine Seiten zum Drucken gewählt.</translation>
    </message>
    <message>
        <source>print.progress</source>
        <translation>Seiten werden für den Druck vorbereitet …</translation>
    </message>
    <message>
        <source>print.failed</source>
        <translation>Das Dokument konnte nicht gedruckt werden: %1</translation>
    </message>
    <message>
        <source>doc.add.needsPassword</source>
        <translation>„%1“ benötigt ein Passwort. Öffnen und entsperren Sie die Datei zuerst.</translation>
    </message>
    <message>
        <source>doc.open.notPdf</source>
        <translation>„%1“ konnte nicht geöffnet werden: Die Datei ist kein PDF oder beschädigt.</translation>
    </message>
    <message>
        <source>doc.open.unreadable</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
</context>
</TS>
