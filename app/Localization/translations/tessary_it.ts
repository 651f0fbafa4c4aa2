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
        <translation>PDF compresso: da %1 a %2.</translation>
    </message>
    <message numerus="yes">
        <source>doc.compress.success/%2</source>
        <translation>
            <numerusform>%2 byte</numerusform>
            <numerusform>%2 byte</numerusform>
        </translation>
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
            <numerusform>Appiattito: %1 campo e %2.</numerusform>
            <numerusform>Appiattito: %1 campi e %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success/%2</source>
        <translation>
            <numerusform>%2 annotazione</numerusform>
            <numerusform>%2 annotazioni</numerusform>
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
            <numerusform>%1 pagina disposta su %2.</numerusform>
            <numerusform>%1 pagine disposte su %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success/%2</source>
        <translation>
            <numerusform>%2 foglio</numerusform>
            <numerusform>%2 fogli</numerusform>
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
    <message>
        <source>category.organize</source>
        <translation>Organizza</translation>
    </message>
    <message>
        <source>category.convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>category.edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>category.secure</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>tool.merge.title</source>
        <translation>Unisci PDF</translation>
    </message>
    <message>
        <source>tool.merge.subtitle</source>
        <translation>Combina più PDF in un solo documento.</translation>
    </message>
    <message>
        <source>tool.split.title</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>tool.split.subtitle</source>
        <translation>Separa pagine o intervalli in nuovi documenti.</translation>
    </message>
    <message>
        <source>tool.rotate.title</source>
        <translation>Ruota pagine</translation>
    </message>
    <message>
        <source>tool.rotate.subtitle</source>
        <translation>Ruota le pagine scelte a passi di 90 gradi.</translation>
    </message>
    <message>
        <source>tool.reorder.title</source>
        <translation>Riordina pagine</translation>
    </message>
    <message>
        <source>tool.reorder.subtitle</source>
        <translation>Cambia l’ordine delle pagine.</translation>
    </message>
    <message>
        <source>tool.crop.title</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>tool.crop.subtitle</source>
        <translation>Ritaglia i margini delle pagine.</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.title</source>
        <translation>Immagini in PDF</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.subtitle</source>
        <translation>Raccoglie immagini in un documento PDF.</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.title</source>
        <translation>PDF in immagini</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.subtitle</source>
        <translation>Esporta ogni pagina come immagine PNG o JPEG.</translation>
    </message>
    <message>
        <source>tool.extract-text.title</source>
        <translation>Estrai testo</translation>
    </message>
    <message>
        <source>tool.extract-text.subtitle</source>
        <translation>Salva il testo del documento come testo semplice.</translation>
    </message>
    <message>
        <source>tool.page-numbers.title</source>
        <translation>Numeri di pagina</translation>
    </message>
    <message>
        <source>tool.page-numbers.subtitle</source>
        <translation>Numera le pagine con lo stile e la posizione che preferisci.</translation>
    </message>
    <message>
        <source>tool.header-footer.title</source>
        <translation>Intestazione e piè di pagina</translation>
    </message>
    <message>
        <source>tool.header-footer.subtitle</source>
        <translation>Aggiunge un testo sopra o sotto ogni pagina.</translation>
    </message>
    <message>
        <source>tool.watermark.title</source>
        <translation>Filigrana</translation>
    </message>
    <message>
        <source>tool.watermark.subtitle</source>
        <translation>Imprime un testo sulle pagine.</translation>
    </message>
    <message>
        <source>tool.bookmarks.title</source>
        <translation>Segnalibri</translation>
    </message>
    <message>
        <source>tool.bookmarks.subtitle</source>
        <translation>Crea e modifica i segnalibri del documento.</translation>
    </message>
    <message>
        <source>tool.protect.title</source>
        <translation>Proteggi con password</translation>
    </message>
    <message>
        <source>tool.protect.subtitle</source>
        <translation>Cifra il documento e limita ciò che è consentito farne.</translation>
    </message>
    <message>
        <source>tool.unlock.title</source>
        <translation>Rimuovi password</translation>
    </message>
    <message>
        <source>tool.unlock.subtitle</source>
        <translation>Rimuove la password dal documento aperto.</translation>
    </message>
    <message>
        <source>tool.compress.title</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>tool.compress.subtitle</source>
        <translation>Riduce le dimensioni del file.</translation>
    </message>
    <message>
        <source>tool.pdf-info.title</source>
        <translation>Informazioni PDF</translation>
    </message>
    <message>
        <source>tool.pdf-info.subtitle</source>
        <translation>Mostra metadati, font e struttura del documento.</translation>
    </message>
    <message>
        <source>tool.sanitize.title</source>
        <translation>Pulisci documento</translation>
    </message>
    <message>
        <source>tool.sanitize.subtitle</source>
        <translation>Elimina script, azioni automatiche e altri contenuti attivi.</translation>
    </message>
    <message>
        <source>tool.remove-annotations.title</source>
        <translation>Rimuovi annotazioni</translation>
    </message>
    <message>
        <source>tool.remove-annotations.subtitle</source>
        <translation>Cancella commenti, evidenziazioni e altre annotazioni.</translation>
    </message>
    <message>
        <source>tool.scale-pages.title</source>
        <translation>Ridimensiona pagine</translation>
    </message>
    <message>
        <source>tool.scale-pages.subtitle</source>
        <translation>Adatta le pagine a un altro formato di carta.</translation>
    </message>
    <message>
        <source>tool.n-up.title</source>
        <translation>Più pagine per foglio</translation>
    </message>
    <message>
        <source>tool.n-up.subtitle</source>
        <translation>Dispone 2, 4 o più pagine su ogni foglio.</translation>
    </message>
    <message>
        <source>tool.overlay.title</source>
        <translation>Sovrapponi PDF</translation>
    </message>
    <message>
        <source>tool.overlay.subtitle</source>
        <translation>Mette le pagine di un altro PDF sopra o sotto queste.</translation>
    </message>
    <message>
        <source>tool.flatten.title</source>
        <translation>Appiattisci</translation>
    </message>
    <message>
        <source>tool.flatten.subtitle</source>
        <translation>Trasforma moduli e annotazioni in contenuto fisso della pagina.</translation>
    </message>
    <message>
        <source>tool.split-by-size.title</source>
        <translation>Dividi per dimensione</translation>
    </message>
    <message>
        <source>tool.split-by-size.subtitle</source>
        <translation>Divide il documento in parti che non superano una dimensione scelta.</translation>
    </message>
    <message>
        <source>tool.add-attachments.title</source>
        <translation>Allega file</translation>
    </message>
    <message>
        <source>tool.add-attachments.subtitle</source>
        <translation>Incorpora file nel PDF.</translation>
    </message>
    <message>
        <source>tool.sign.title</source>
        <translation>Firma visiva</translation>
    </message>
    <message>
        <source>tool.sign.subtitle</source>
        <translation>Mette l’immagine di una firma su una pagina.</translation>
    </message>
    <message>
        <source>tool.image-convert.title</source>
        <translation>Converti immagini</translation>
    </message>
    <message>
        <source>tool.image-convert.subtitle</source>
        <translation>Cambia il formato di immagini PNG, JPEG, WebP o SVG.</translation>
    </message>
    <message>
        <source>doc.onlyProtectionRemoved</source>
        <translation>La protezione è stata rimossa; lo strumento non ha trovato altro da modificare.</translation>
    </message>
    <message>
        <source>print.noPages</source>
        <translation>Nessuna pagina scelta da stampare.</translation>
    </message>
    <message>
        <source>print.progress</source>
        <translation>Preparazione delle pagine per la stampa…</translation>
    </message>
    <message>
        <source>print.failed</source>
        <translation>Impossibile stampare il documento: %1</translation>
    </message>
    <message>
        <source>doc.add.needsPassword</source>
        <translation>«%1» richiede una password. Aprilo e sbloccalo prima.</translation>
    </message>
    <message>
        <source>doc.open.notPdf</source>
        <translation>Impossibile aprire «%1»: non è un PDF oppure è danneggiato.</translation>
    </message>
    <message>
        <source>doc.open.unreadable</source>
        <translation>Impossibile aprire «%1»: %2</translation>
    </message>
</context>
</TS>
