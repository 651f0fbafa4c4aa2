<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Anotación editada.</source>
        <translation>Annotation edited.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation>attachment</translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>Drawing added.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>Edit note</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>engine.error.encrypted</source>
        <translation>The PDF is encrypted. Open it with its password and try again.</translation>
    </message>
    <message>
        <source>engine.error.internal</source>
        <translation>Internal error in the PDF engine.</translation>
    </message>
    <message>
        <source>engine.error.invalidArgument</source>
        <translation>The options of the operation are not valid.</translation>
    </message>
    <message>
        <source>engine.error.limit</source>
        <translation>The PDF exceeds the size or complexity limits that can be processed.</translation>
    </message>
    <message>
        <source>engine.error.parse</source>
        <translation>The PDF could not be read: the file is damaged or is not a PDF.</translation>
    </message>
    <message>
        <source>engine.error.wrongPassword</source>
        <translation>The password is not correct.</translation>
    </message>
    <message>
        <source>engine.error.write</source>
        <translation>The resulting PDF could not be produced.</translation>
    </message>
    <message>
        <source>Escribe el texto…</source>
        <translation>Type the text…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>Type the note…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>Note added.</translation>
    </message>
    <message>
        <source>output.folderPanel.title</source>
        <translation>Output folder</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>Highlight applied.</translation>
    </message>
    <message>
        <source>save.failed</source>
        <translation>“%1” could not be saved.</translation>
    </message>
    <message>
        <source>save.fixedFolderUnavailable</source>
        <translation>The fixed output folder is not available. Choose where to save the file.</translation>
    </message>
    <message numerus="yes">
        <source>search.matchCount</source>
        <translation>
            <numerusform>%1 match</numerusform>
            <numerusform>%1 matches</numerusform>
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
        <translation>Header and footer applied.</translation>
    </message>
    <message>
        <source>Marca de agua aplicada.</source>
        <translation>Watermark applied.</translation>
    </message>
    <message>
        <source>Marcadores añadidos.</source>
        <translation>Bookmarks added.</translation>
    </message>
    <message>
        <source>No se pudo abrir el PDF.</source>
        <translation>The PDF could not be opened.</translation>
    </message>
    <message>
        <source>No se pudo recargar el documento tras aplicar el cambio.</source>
        <translation>The document could not be reloaded after the change.</translation>
    </message>
    <message>
        <source>Numeración de páginas aplicada.</source>
        <translation>Page numbers applied.</translation>
    </message>
    <message>
        <source>Orden de páginas aplicado.</source>
        <translation>Page order applied.</translation>
    </message>
    <message>
        <source>PDF añadido/unido.</source>
        <translation>PDF added and merged.</translation>
    </message>
    <message>
        <source>PDF creado a partir de las imágenes.</source>
        <translation>PDF created from the images.</translation>
    </message>
    <message>
        <source>PDF desbloqueado.</source>
        <translation>PDF unlocked.</translation>
    </message>
    <message>
        <source>PDF protegido con contraseña.</source>
        <translation>PDF protected with a password.</translation>
    </message>
    <message>
        <source>Páginas eliminadas.</source>
        <translation>Pages deleted.</translation>
    </message>
    <message>
        <source>Recorte aplicado.</source>
        <translation>Crop applied.</translation>
    </message>
    <message>
        <source>Rotación aplicada.</source>
        <translation>Rotation applied.</translation>
    </message>
    <message>
        <source>Sin título</source>
        <translation>Untitled</translation>
    </message>
    <message numerus="yes">
        <source>attachments.added</source>
        <translation>
            <numerusform>%1 attachment added.</numerusform>
            <numerusform>%1 attachments added.</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.extracted</source>
        <translation>Attachment saved as “%1”.</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removed</source>
        <translation>
            <numerusform>%1 attachment removed.</numerusform>
            <numerusform>%1 attachments removed.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.compress.alreadyOptimal</source>
        <translation>The PDF was already optimized; nothing changed.</translation>
    </message>
    <message>
        <source>doc.compress.success</source>
        <translation>PDF compressed: from %1 to %2.</translation>
    </message>
    <message numerus="yes">
        <source>doc.compress.success/%2</source>
        <translation>
            <numerusform>%2 byte</numerusform>
            <numerusform>%2 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.encrypted.removeButton</source>
        <translation>Remove protection</translation>
    </message>
    <message>
        <source>doc.encrypted.removeMessage</source>
        <translation>This tool cannot work on an encrypted PDF. The open password will be removed (as a step you can undo) and the tool applied.</translation>
    </message>
    <message>
        <source>doc.encrypted.removeTitle</source>
        <translation>Remove the PDF’s protection?</translation>
    </message>
    <message>
        <source>doc.extract.success</source>
        <translation>Pages extracted to “%1”.</translation>
    </message>
    <message numerus="yes">
        <source>doc.extractText.success</source>
        <translation>
            <numerusform>Text extracted: %1 character.</numerusform>
            <numerusform>Text extracted: %1 characters.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.pdfToImages.pagesMissing</source>
        <translation>The engine did not return every page asked for; the export is not complete.</translation>
    </message>
    <message numerus="yes">
        <source>doc.pdfToImages.success</source>
        <translation>
            <numerusform>%1 page exported as an image to “%2”.</numerusform>
            <numerusform>%1 pages exported as images to “%2”.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.save.noData</source>
        <translation>There is nothing to save.</translation>
    </message>
    <message>
        <source>doc.save.success</source>
        <translation>Saved “%1”.</translation>
    </message>
    <message>
        <source>doc.staleResult</source>
        <translation>The document changed while it was being processed; the result was not applied. Try again.</translation>
    </message>
    <message>
        <source>doc.stripMetadata.success</source>
        <translation>Metadata removed.</translation>
    </message>
    <message>
        <source>file.documentBase</source>
        <translation>document</translation>
    </message>
    <message numerus="yes">
        <source>flatten.partial</source>
        <translation>
            <numerusform>Flattened; %1 field could not be flattened and was left as it was.</numerusform>
            <numerusform>Flattened; %1 fields could not be flattened and were left as they were.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success</source>
        <translation>
            <numerusform>Flattened %1 form field and %2.</numerusform>
            <numerusform>Flattened %1 form fields and %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success/%2</source>
        <translation>
            <numerusform>%2 annotation</numerusform>
            <numerusform>%2 annotations</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.go</source>
        <translation>Go</translation>
    </message>
    <message numerus="yes">
        <source>goto.message</source>
        <translation>
            <numerusform>Type a page number from 1 to %1.</numerusform>
            <numerusform>Type a page number from 1 to %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.title</source>
        <translation>Go to page</translation>
    </message>
    <message numerus="yes">
        <source>images.appended.success</source>
        <translation>
            <numerusform>%1 image added as a page.</numerusform>
            <numerusform>%1 images added as pages.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success</source>
        <translation>
            <numerusform>%1 page placed on %2.</numerusform>
            <numerusform>%1 pages placed on %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success/%2</source>
        <translation>
            <numerusform>%2 sheet</numerusform>
            <numerusform>%2 sheets</numerusform>
        </translation>
    </message>
    <message>
        <source>output.chooseFolder</source>
        <translation>Choose the output folder</translation>
    </message>
    <message numerus="yes">
        <source>overlay.success</source>
        <translation>
            <numerusform>Overlay applied to %1 page.</numerusform>
            <numerusform>Overlay applied to %1 pages.</numerusform>
        </translation>
    </message>
    <message>
        <source>password.message</source>
        <translation>This PDF is protected. Type its password to open it.</translation>
    </message>
    <message>
        <source>password.placeholder</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>password.title</source>
        <translation>Password-protected PDF</translation>
    </message>
    <message>
        <source>password.unlock</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>password.wrong</source>
        <translation>The password is not correct. Try again.</translation>
    </message>
    <message>
        <source>removeAnnotations.success</source>
        <translation>Annotations removed.</translation>
    </message>
    <message>
        <source>sanitize.success</source>
        <translation>Active content removed.</translation>
    </message>
    <message>
        <source>scalePages.alreadyUniform</source>
        <translation>Every page already had that size; nothing changed.</translation>
    </message>
    <message>
        <source>scalePages.success</source>
        <translation>Pages scaled.</translation>
    </message>
    <message>
        <source>sign.success</source>
        <translation>Signature placed on page %1.</translation>
    </message>
    <message>
        <source>speak.noText</source>
        <translation>There is no text to read.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>Reading aloud.</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.saved</source>
        <translation>
            <numerusform>%1 part saved to “%2”.</numerusform>
            <numerusform>%1 parts saved to “%2”.</numerusform>
        </translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>Underline applied.</translation>
    </message>
    <message>
        <source>suffix.extractedPages</source>
        <translation>-pages</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>Strikethrough applied.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>Text added.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>unsaved.alert.dontSave</source>
        <translation>Don’t Save</translation>
    </message>
    <message>
        <source>unsaved.alert.message</source>
        <translation>Your changes will be lost if you don’t save them.</translation>
    </message>
    <message>
        <source>unsaved.alert.newWindow</source>
        <translation>Open in a new window</translation>
    </message>
    <message>
        <source>unsaved.alert.save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>unsaved.alert.saveAs</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>unsaved.alert.title</source>
        <translation>Save the changes to “%1”?</translation>
    </message>
    <message>
        <source>category.organize</source>
        <translation>Organize</translation>
    </message>
    <message>
        <source>category.convert</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>category.edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>category.secure</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>tool.merge.title</source>
        <translation>Merge PDFs</translation>
    </message>
    <message>
        <source>tool.merge.subtitle</source>
        <translation>Combine several PDFs into one document.</translation>
    </message>
    <message>
        <source>tool.split.title</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>tool.split.subtitle</source>
        <translation>Separate pages or ranges into new documents.</translation>
    </message>
    <message>
        <source>tool.rotate.title</source>
        <translation>Rotate pages</translation>
    </message>
    <message>
        <source>tool.rotate.subtitle</source>
        <translation>Turn the chosen pages in steps of 90 degrees.</translation>
    </message>
    <message>
        <source>tool.reorder.title</source>
        <translation>Reorder pages</translation>
    </message>
    <message>
        <source>tool.reorder.subtitle</source>
        <translation>Put the pages in a new order.</translation>
    </message>
    <message>
        <source>tool.crop.title</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>tool.crop.subtitle</source>
        <translation>Trim the margins of the pages.</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.title</source>
        <translation>Images to PDF</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.subtitle</source>
        <translation>Gather images into one PDF document.</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.title</source>
        <translation>PDF to images</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.subtitle</source>
        <translation>Export each page as a PNG or JPEG image.</translation>
    </message>
    <message>
        <source>tool.extract-text.title</source>
        <translation>Extract text</translation>
    </message>
    <message>
        <source>tool.extract-text.subtitle</source>
        <translation>Save the document’s text as plain text.</translation>
    </message>
    <message>
        <source>tool.page-numbers.title</source>
        <translation>Page numbers</translation>
    </message>
    <message>
        <source>tool.page-numbers.subtitle</source>
        <translation>Number the pages in the style and position you choose.</translation>
    </message>
    <message>
        <source>tool.header-footer.title</source>
        <translation>Header and footer</translation>
    </message>
    <message>
        <source>tool.header-footer.subtitle</source>
        <translation>Add a line of text above or below every page.</translation>
    </message>
    <message>
        <source>tool.watermark.title</source>
        <translation>Watermark</translation>
    </message>
    <message>
        <source>tool.watermark.subtitle</source>
        <translation>Stamp a text across the pages.</translation>
    </message>
    <message>
        <source>tool.bookmarks.title</source>
        <translation>Bookmarks</translation>
    </message>
    <message>
        <source>tool.bookmarks.subtitle</source>
        <translation>Create and edit the document’s bookmarks.</translation>
    </message>
    <message>
        <source>tool.protect.title</source>
        <translation>Protect with password</translation>
    </message>
    <message>
        <source>tool.protect.subtitle</source>
        <translation>Encrypt the document and limit what may be done with it.</translation>
    </message>
    <message>
        <source>tool.unlock.title</source>
        <translation>Remove password</translation>
    </message>
    <message>
        <source>tool.unlock.subtitle</source>
        <translation>Remove the password from the open document.</translation>
    </message>
    <message>
        <source>tool.compress.title</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>tool.compress.subtitle</source>
        <translation>Make the file smaller.</translation>
    </message>
    <message>
        <source>tool.pdf-info.title</source>
        <translation>PDF information</translation>
    </message>
    <message>
        <source>tool.pdf-info.subtitle</source>
        <translation>Show the document’s metadata, fonts and structure.</translation>
    </message>
    <message>
        <source>tool.sanitize.title</source>
        <translation>Sanitize</translation>
    </message>
    <message>
        <source>tool.sanitize.subtitle</source>
        <translation>Remove scripts, automatic actions and other active content.</translation>
    </message>
    <message>
        <source>tool.remove-annotations.title</source>
        <translation>Remove annotations</translation>
    </message>
    <message>
        <source>tool.remove-annotations.subtitle</source>
        <translation>Delete comments, highlights and other annotations.</translation>
    </message>
    <message>
        <source>tool.scale-pages.title</source>
        <translation>Scale pages</translation>
    </message>
    <message>
        <source>tool.scale-pages.subtitle</source>
        <translation>Fit the pages to another paper size.</translation>
    </message>
    <message>
        <source>tool.n-up.title</source>
        <translation>Pages per sheet</translation>
    </message>
    <message>
        <source>tool.n-up.subtitle</source>
        <translation>Place 2, 4 or more pages on each sheet.</translation>
    </message>
    <message>
        <source>tool.overlay.title</source>
        <translation>Overlay PDF</translation>
    </message>
    <message>
        <source>tool.overlay.subtitle</source>
        <translation>Place the pages of another PDF over or under these.</translation>
    </message>
    <message>
        <source>tool.flatten.title</source>
        <translation>Flatten</translation>
    </message>
    <message>
        <source>tool.flatten.subtitle</source>
        <translation>Turn forms and annotations into fixed page content.</translation>
    </message>
    <message>
        <source>tool.split-by-size.title</source>
        <translation>Split by size</translation>
    </message>
    <message>
        <source>tool.split-by-size.subtitle</source>
        <translation>Separate the document into parts no larger than a size.</translation>
    </message>
    <message>
        <source>tool.add-attachments.title</source>
        <translation>Attach files</translation>
    </message>
    <message>
        <source>tool.add-attachments.subtitle</source>
        <translation>Embed files inside the PDF.</translation>
    </message>
    <message>
        <source>tool.sign.title</source>
        <translation>Visual signature</translation>
    </message>
    <message>
        <source>tool.sign.subtitle</source>
        <translation>Place a signature image on a page.</translation>
    </message>
    <message>
        <source>tool.image-convert.title</source>
        <translation>Convert images</translation>
    </message>
    <message>
        <source>tool.image-convert.subtitle</source>
        <translation>Change the format of PNG, JPEG, WebP or SVG images.</translation>
    </message>
    <message>
        <source>doc.onlyProtectionRemoved</source>
        <translation>The protection was removed; the tool found nothing else to change.</translation>
    </message>
    <message>
        <source>print.noPages</source>
        <translation>No pages were chosen to print.</translation>
    </message>
    <message>
        <source>print.progress</source>
        <translation>Preparing the pages for printing…</translation>
    </message>
    <message>
        <source>print.failed</source>
        <translation>The document could not be printed: %1</translation>
    </message>
    <message>
        <source>doc.add.needsPassword</source>
        <translation>“%1” needs a password. Open it and unlock it first.</translation>
    </message>
    <message>
        <source>doc.open.notPdf</source>
        <translation>“%1” could not be opened: it is not a PDF, or it is damaged.</translation>
    </message>
    <message>
        <source>doc.open.unreadable</source>
        <translation>“%1” could not be opened: %2</translation>
    </message>
</context>
</TS>
