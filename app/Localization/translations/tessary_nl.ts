<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Anotación editada.</source>
        <translation>Annotatie bewerkt.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>Tekening toegevoegd.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>Notitie bewerken</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.invalidArgument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.parse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.wrongPassword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escribe el texto…</source>
        <translation>Typ de tekst…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>Typ de notitie…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>Notitie toegevoegd.</translation>
    </message>
    <message>
        <source>output.folderPanel.title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>Markering toegepast.</translation>
    </message>
    <message>
        <source>save.failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save.fixedFolderUnavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>search.matchCount</source>
        <translation type="unfinished"><numerusform></numerusform></translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cabecera/pie aplicados.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marca de agua aplicada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marcadores añadidos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo abrir el PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo recargar el documento tras aplicar el cambio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeración de páginas aplicada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orden de páginas aplicado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF añadido/unido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF creado a partir de las imágenes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF desbloqueado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF protegido con contraseña.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Páginas eliminadas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorte aplicado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotación aplicada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin título</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>attachments.added</source>
        <translation type="unfinished"><numerusform></numerusform></translation>
    </message>
    <message>
        <source>attachments.extracted</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>attachments.removed</source>
        <translation type="unfinished"><numerusform></numerusform></translation>
    </message>
    <message>
        <source>doc.compress.alreadyOptimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>doc.compress.success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>doc.encrypted.removeButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>doc.encrypted.removeMessage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>doc.encrypted.removeTitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>doc.extract.success</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>doc.extractText.success</source>
        <translation type="unfinished"><numerusform></numerusform></translation>
    </message>
    <message>
        <source>doc.pdfToImages.pagesMissing</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>doc.pdfToImages.success</source>
        <translation type="unfinished"><numerusform></numerusform></translation>
    </message>
    <message>
        <source>doc.save.noData</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>doc.save.success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>doc.staleResult</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>doc.stripMetadata.success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file.documentBase</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>flatten.partial</source>
        <translation type="unfinished"><numerusform></numerusform></translation>
    </message>
    <message numerus="yes">
        <source>flatten.success</source>
        <translation type="unfinished"><numerusform></numerusform></translation>
    </message>
    <message>
        <source>goto.go</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>goto.message</source>
        <translation type="unfinished"><numerusform></numerusform></translation>
    </message>
    <message>
        <source>goto.title</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>images.appended.success</source>
        <translation type="unfinished"><numerusform></numerusform></translation>
    </message>
    <message numerus="yes">
        <source>nUp.success</source>
        <translation type="unfinished"><numerusform></numerusform></translation>
    </message>
    <message>
        <source>output.chooseFolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>overlay.success</source>
        <translation type="unfinished"><numerusform></numerusform></translation>
    </message>
    <message>
        <source>password.message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password.placeholder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password.title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password.unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password.wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removeAnnotations.success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sanitize.success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scalePages.alreadyUniform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scalePages.success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sign.success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speak.noText</source>
        <translation>Er is geen tekst om voor te lezen.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>Wordt voorgelezen.</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.saved</source>
        <translation type="unfinished"><numerusform></numerusform></translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>Onderstreping toegepast.</translation>
    </message>
    <message>
        <source>suffix.extractedPages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>Doorhaling toegepast.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>Tekst toegevoegd.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>Vrije tekst</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsaved.alert.dontSave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsaved.alert.message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsaved.alert.newWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsaved.alert.save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsaved.alert.saveAs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsaved.alert.title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
