<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Anotación editada.</source>
        <translation>Annotazione modificata.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation>allegato</translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>Disegno aggiunto.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>Modifica nota</translation>
    </message>
    <message>
        <source>engine.error.encrypted</source>
        <translation>Il PDF è cifrato. Aprilo con la sua password e riprova.</translation>
    </message>
    <message>
        <source>engine.error.internal</source>
        <translation>Errore interno del motore PDF.</translation>
    </message>
    <message>
        <source>engine.error.invalidArgument</source>
        <translation>Le opzioni dell’operazione non sono valide.</translation>
    </message>
    <message>
        <source>engine.error.limit</source>
        <translation>Il PDF supera i limiti di dimensione o complessità che è possibile elaborare.</translation>
    </message>
    <message>
        <source>engine.error.parse</source>
        <translation>Impossibile leggere il PDF: il file è danneggiato o non è un PDF.</translation>
    </message>
    <message>
        <source>engine.error.wrongPassword</source>
        <translation>La password non è corretta.</translation>
    </message>
    <message>
        <source>engine.error.write</source>
        <translation>Impossibile generare il PDF risultante.</translation>
    </message>
    <message>
        <source>Escribe el texto…</source>
        <translation>Scrivi il testo…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>Scrivi la nota…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>Nota aggiunta.</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>Evidenziazione applicata.</translation>
    </message>
    <message>
        <source>save.failed</source>
        <translation>Impossibile salvare «%1».</translation>
    </message>
    <message numerus="yes">
        <source>search.matchCount</source>
        <translation>
            <numerusform>%1 corrispondenza</numerusform>
            <numerusform>%1 corrispondenze</numerusform>
        </translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cabecera/pie aplicados.</source>
        <translation>Intestazione e piè di pagina applicati.</translation>
    </message>
    <message>
        <source>Marca de agua aplicada.</source>
        <translation>Filigrana applicata.</translation>
    </message>
    <message>
        <source>Marcadores añadidos.</source>
        <translation>Segnalibri aggiunti.</translation>
    </message>
    <message>
        <source>No se pudo abrir el PDF.</source>
        <translation>Impossibile aprire il PDF.</translation>
    </message>
    <message>
        <source>No se pudo recargar el documento tras aplicar el cambio.</source>
        <translation>Impossibile ricaricare il documento dopo la modifica.</translation>
    </message>
    <message>
        <source>Numeración de páginas aplicada.</source>
        <translation>Numerazione delle pagine applicata.</translation>
    </message>
    <message>
        <source>Orden de páginas aplicado.</source>
        <translation>Ordine delle pagine applicato.</translation>
    </message>
    <message>
        <source>PDF añadido/unido.</source>
        <translation>PDF aggiunto e unito.</translation>
    </message>
    <message>
        <source>PDF creado a partir de las imágenes.</source>
        <translation>PDF creato dalle immagini.</translation>
    </message>
    <message>
        <source>PDF desbloqueado.</source>
        <translation>PDF sbloccato.</translation>
    </message>
    <message>
        <source>PDF protegido con contraseña.</source>
        <translation>PDF protetto con password.</translation>
    </message>
    <message>
        <source>Páginas eliminadas.</source>
        <translation>Pagine eliminate.</translation>
    </message>
    <message>
        <source>Recorte aplicado.</source>
        <translation>Ritaglio applicato.</translation>
    </message>
    <message>
        <source>Rotación aplicada.</source>
        <translation>Rotazione applicata.</translation>
    </message>
    <message>
        <source>Sin título</source>
        <translation>Senza titolo</translation>
    </message>
    <message numerus="yes">
        <source>attachments.added</source>
        <translation>
            <numerusform>%1 allegato aggiunto.</numerusform>
            <numerusform>%1 allegati aggiunti.</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.extracted</source>
        <translation>Allegato salvato come «%1».</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removed</source>
        <translation>
            <numerusform>%1 allegato rimosso.</numerusform>
            <numerusform>%1 allegati rimossi.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.compress.alreadyOptimal</source>
        <translation>Il PDF era già ottimizzato; non è stato modificato.</translation>
    </message>
    <message>
        <source>doc.compress.success</source>
        <translation>PDF compresso: da %1 a %2 byte.</translation>
    </message>
    <message>
        <source>doc.encrypted.removeButton</source>
        <translation>Rimuovi la protezione</translation>
    </message>
    <message>
        <source>doc.encrypted.removeMessage</source>
        <translation>Questo strumento non può lavorare su un PDF cifrato. Verrà rimossa la password di apertura (come passaggio annullabile) e verrà applicato lo strumento.</translation>
    </message>
    <message>
        <source>doc.encrypted.removeTitle</source>
        <translation>Rimuovere la protezione del PDF?</translation>
    </message>
    <message>
        <source>doc.extract.success</source>
        <translation>Pagine estratte in «%1».</translation>
    </message>
    <message numerus="yes">
        <source>doc.extractText.success</source>
        <translation>
            <numerusform>Testo estratto: %1 carattere.</numerusform>
            <numerusform>Testo estratto: %1 caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.pdfToImages.pagesMissing</source>
        <translation>Il motore non ha restituito tutte le pagine richieste; l’esportazione non è completa.</translation>
    </message>
    <message numerus="yes">
        <source>doc.pdfToImages.success</source>
        <translation>
            <numerusform>%1 pagina esportata come immagine in «%2».</numerusform>
            <numerusform>%1 pagine esportate come immagini in «%2».</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.save.noData</source>
        <translation>Non c’è niente da salvare.</translation>
    </message>
    <message>
        <source>doc.save.success</source>
        <translation>«%1» salvato.</translation>
    </message>
    <message>
        <source>doc.staleResult</source>
        <translation>Il documento è cambiato durante l’elaborazione; il risultato non è stato applicato. Riprova.</translation>
    </message>
    <message>
        <source>doc.stripMetadata.success</source>
        <translation>Metadati rimossi.</translation>
    </message>
    <message>
        <source>file.documentBase</source>
        <translation>documento</translation>
    </message>
    <message numerus="yes">
        <source>flatten.partial</source>
        <translation>
            <numerusform>Appiattito; %1 campo non è stato appiattito ed è rimasto invariato.</numerusform>
            <numerusform>Appiattito; %1 campi non sono stati appiattiti e sono rimasti invariati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success</source>
        <translation>
            <numerusform>Appiattito: %1 campo modulo e %2 annotazioni.</numerusform>
            <numerusform>Appiattito: %1 campi modulo e %2 annotazioni.</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.go</source>
        <translation>Vai</translation>
    </message>
    <message numerus="yes">
        <source>goto.message</source>
        <translation>
            <numerusform>Scrivi un numero di pagina da 1 a %1.</numerusform>
            <numerusform>Scrivi un numero di pagina da 1 a %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.title</source>
        <translation>Vai alla pagina</translation>
    </message>
    <message numerus="yes">
        <source>images.appended.success</source>
        <translation>
            <numerusform>%1 immagine aggiunta come pagina.</numerusform>
            <numerusform>%1 immagini aggiunte come pagine.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success</source>
        <translation>
            <numerusform>%1 pagina disposta su %2 fogli.</numerusform>
            <numerusform>%1 pagine disposte su %2 fogli.</numerusform>
        </translation>
    </message>
    <message>
        <source>output.chooseFolder</source>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
    <message numerus="yes">
        <source>overlay.success</source>
        <translation>
            <numerusform>Sovrapposizione applicata a %1 pagina.</numerusform>
            <numerusform>Sovrapposizione applicata a %1 pagine.</numerusform>
        </translation>
    </message>
    <message>
        <source>password.message</source>
        <translation>Questo PDF è protetto. Scrivi la sua password per aprirlo.</translation>
    </message>
    <message>
        <source>password.placeholder</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>password.title</source>
        <translation>PDF protetto da password</translation>
    </message>
    <message>
        <source>password.unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>password.wrong</source>
        <translation>La password non è corretta. Riprova.</translation>
    </message>
    <message>
        <source>removeAnnotations.success</source>
        <translation>Annotazioni rimosse.</translation>
    </message>
    <message>
        <source>sanitize.success</source>
        <translation>Contenuto attivo rimosso.</translation>
    </message>
    <message>
        <source>scalePages.alreadyUniform</source>
        <translation>Tutte le pagine avevano già quella dimensione; non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>scalePages.success</source>
        <translation>Pagine ridimensionate.</translation>
    </message>
    <message>
        <source>sign.success</source>
        <translation>Firma inserita a pagina %1.</translation>
    </message>
    <message>
        <source>speak.noText</source>
        <translation>Non c’è testo da leggere.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>Lettura ad alta voce.</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.saved</source>
        <translation>
            <numerusform>%1 parte salvata in «%2».</numerusform>
            <numerusform>%1 parti salvate in «%2».</numerusform>
        </translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>Sottolineatura applicata.</translation>
    </message>
    <message>
        <source>suffix.extractedPages</source>
        <translation>-pagine</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>Barrato applicato.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>Testo aggiunto.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>Testo libero</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>unsaved.alert.dontSave</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>unsaved.alert.message</source>
        <translation>Se non le salvi, le modifiche andranno perse.</translation>
    </message>
    <message>
        <source>unsaved.alert.newWindow</source>
        <translation>Apri in una nuova finestra</translation>
    </message>
    <message>
        <source>unsaved.alert.save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>unsaved.alert.saveAs</source>
        <translation>Salva con nome…</translation>
    </message>
    <message>
        <source>unsaved.alert.title</source>
        <translation>Salvare le modifiche a «%1»?</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>output.folderPanel.title</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>save.fixedFolderUnavailable</source>
        <translation>La cartella di destinazione fissa non è disponibile. Scegli dove salvare il file.</translation>
    </message>
</context>
</TS>
