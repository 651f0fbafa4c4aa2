<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Anotación editada.</source>
        <translation>Anotación editada.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation>adjunto</translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>Dibujo añadido.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>Editar nota</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>engine.error.encrypted</source>
        <translation>El PDF está cifrado. Ábrelo con su contraseña y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>engine.error.internal</source>
        <translation>Error interno del motor PDF.</translation>
    </message>
    <message>
        <source>engine.error.invalidArgument</source>
        <translation>Las opciones de la operación no son válidas.</translation>
    </message>
    <message>
        <source>engine.error.limit</source>
        <translation>El PDF supera los límites de tamaño o complejidad que se pueden procesar.</translation>
    </message>
    <message>
        <source>engine.error.parse</source>
        <translation>No se pudo leer el PDF: el archivo está dañado o no es un PDF.</translation>
    </message>
    <message>
        <source>engine.error.wrongPassword</source>
        <translation>La contraseña no es correcta.</translation>
    </message>
    <message>
        <source>engine.error.write</source>
        <translation>No se pudo generar el PDF resultante.</translation>
    </message>
    <message>
        <source>Escribe el texto…</source>
        <translation>Escribe el texto…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>Escribe la nota…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>Nota añadida.</translation>
    </message>
    <message>
        <source>output.folderPanel.title</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>Resaltado aplicado.</translation>
    </message>
    <message>
        <source>save.failed</source>
        <translation>No se pudo guardar «%1».</translation>
    </message>
    <message>
        <source>save.fixedFolderUnavailable</source>
        <translation>La carpeta de salida fija no está disponible. Elige dónde guardar el archivo.</translation>
    </message>
    <message numerus="yes">
        <source>search.matchCount</source>
        <translation>
            <numerusform>%1 coincidencia</numerusform>
            <numerusform>%1 coincidencias</numerusform>
        </translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cabecera/pie aplicados.</source>
        <translation>Cabecera/pie aplicados.</translation>
    </message>
    <message>
        <source>Marca de agua aplicada.</source>
        <translation>Marca de agua aplicada.</translation>
    </message>
    <message>
        <source>Marcadores añadidos.</source>
        <translation>Marcadores añadidos.</translation>
    </message>
    <message>
        <source>No se pudo abrir el PDF.</source>
        <translation>No se pudo abrir el PDF.</translation>
    </message>
    <message>
        <source>No se pudo recargar el documento tras aplicar el cambio.</source>
        <translation>No se pudo recargar el documento tras aplicar el cambio.</translation>
    </message>
    <message>
        <source>Numeración de páginas aplicada.</source>
        <translation>Numeración de páginas aplicada.</translation>
    </message>
    <message>
        <source>Orden de páginas aplicado.</source>
        <translation>Orden de páginas aplicado.</translation>
    </message>
    <message>
        <source>PDF añadido/unido.</source>
        <translation>PDF añadido/unido.</translation>
    </message>
    <message>
        <source>PDF creado a partir de las imágenes.</source>
        <translation>PDF creado a partir de las imágenes.</translation>
    </message>
    <message>
        <source>PDF desbloqueado.</source>
        <translation>PDF desbloqueado.</translation>
    </message>
    <message>
        <source>PDF protegido con contraseña.</source>
        <translation>PDF protegido con contraseña.</translation>
    </message>
    <message>
        <source>Páginas eliminadas.</source>
        <translation>Páginas eliminadas.</translation>
    </message>
    <message>
        <source>Recorte aplicado.</source>
        <translation>Recorte aplicado.</translation>
    </message>
    <message>
        <source>Rotación aplicada.</source>
        <translation>Rotación aplicada.</translation>
    </message>
    <message>
        <source>Sin título</source>
        <translation>Sin título</translation>
    </message>
    <message numerus="yes">
        <source>attachments.added</source>
        <translation>
            <numerusform>%1 adjunto añadido.</numerusform>
            <numerusform>%1 adjuntos añadidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.extracted</source>
        <translation>Adjunto guardado como «%1».</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removed</source>
        <translation>
            <numerusform>%1 adjunto eliminado.</numerusform>
            <numerusform>%1 adjuntos eliminados.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.compress.alreadyOptimal</source>
        <translation>El PDF ya estaba optimizado; no se ha cambiado.</translation>
    </message>
    <message>
        <source>doc.compress.success</source>
        <translation>PDF comprimido: de %1 a %2.</translation>
    </message>
    <message numerus="yes">
        <source>doc.compress.success/%2</source>
        <translation>
            <numerusform>%2 bytes</numerusform>
            <numerusform>%2 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.encrypted.removeButton</source>
        <translation>Quitar la protección</translation>
    </message>
    <message>
        <source>doc.encrypted.removeMessage</source>
        <translation>Esta herramienta no puede trabajar con un PDF cifrado. Se quitará la contraseña de apertura (como paso que se puede deshacer) y se aplicará la herramienta.</translation>
    </message>
    <message>
        <source>doc.encrypted.removeTitle</source>
        <translation>¿Quitar la protección del PDF?</translation>
    </message>
    <message>
        <source>doc.extract.success</source>
        <translation>Páginas extraídas en «%1».</translation>
    </message>
    <message numerus="yes">
        <source>doc.extractText.success</source>
        <translation>
            <numerusform>Texto extraído: %1 carácter.</numerusform>
            <numerusform>Texto extraído: %1 caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.pdfToImages.pagesMissing</source>
        <translation>El motor no devolvió todas las páginas pedidas; la exportación no está completa.</translation>
    </message>
    <message numerus="yes">
        <source>doc.pdfToImages.success</source>
        <translation>
            <numerusform>%1 página exportada como imagen en «%2».</numerusform>
            <numerusform>%1 páginas exportadas como imágenes en «%2».</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.save.noData</source>
        <translation>No hay nada que guardar.</translation>
    </message>
    <message>
        <source>doc.save.success</source>
        <translation>Guardado «%1».</translation>
    </message>
    <message>
        <source>doc.staleResult</source>
        <translation>El documento cambió mientras se procesaba; el resultado no se ha aplicado. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>doc.stripMetadata.success</source>
        <translation>Metadatos eliminados.</translation>
    </message>
    <message>
        <source>file.documentBase</source>
        <translation>documento</translation>
    </message>
    <message numerus="yes">
        <source>flatten.partial</source>
        <translation>
            <numerusform>Aplanado; %1 campo no se pudo aplanar y se ha dejado como estaba.</numerusform>
            <numerusform>Aplanado; %1 campos no se pudieron aplanar y se han dejado como estaban.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success</source>
        <translation>
            <numerusform>Aplanado. Campos: %1 · %2.</numerusform>
            <numerusform>Aplanado. Campos: %1 · %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success/%2</source>
        <translation>
            <numerusform>anotaciones: %2</numerusform>
            <numerusform>anotaciones: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.go</source>
        <translation>Ir</translation>
    </message>
    <message numerus="yes">
        <source>goto.message</source>
        <translation>
            <numerusform>Escribe un número de página entre 1 y %1.</numerusform>
            <numerusform>Escribe un número de página entre 1 y %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.title</source>
        <translation>Ir a la página</translation>
    </message>
    <message numerus="yes">
        <source>images.appended.success</source>
        <translation>
            <numerusform>%1 imagen añadida como página.</numerusform>
            <numerusform>%1 imágenes añadidas como páginas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success</source>
        <translation>
            <numerusform>%1 página colocada; %2.</numerusform>
            <numerusform>%1 páginas colocadas; %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success/%2</source>
        <translation>
            <numerusform>hojas: %2</numerusform>
            <numerusform>hojas: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>output.chooseFolder</source>
        <translation>Elige la carpeta de destino</translation>
    </message>
    <message numerus="yes">
        <source>overlay.success</source>
        <translation>
            <numerusform>Superposición aplicada a %1 página.</numerusform>
            <numerusform>Superposición aplicada a %1 páginas.</numerusform>
        </translation>
    </message>
    <message>
        <source>password.message</source>
        <translation>Este PDF está protegido. Escribe su contraseña para abrirlo.</translation>
    </message>
    <message>
        <source>password.placeholder</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>password.title</source>
        <translation>PDF protegido con contraseña</translation>
    </message>
    <message>
        <source>password.unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>password.wrong</source>
        <translation>La contraseña no es correcta. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>removeAnnotations.success</source>
        <translation>Anotaciones eliminadas.</translation>
    </message>
    <message>
        <source>sanitize.success</source>
        <translation>Contenido activo eliminado.</translation>
    </message>
    <message>
        <source>scalePages.alreadyUniform</source>
        <translation>Todas las páginas ya tenían ese tamaño; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>scalePages.success</source>
        <translation>Páginas escaladas.</translation>
    </message>
    <message>
        <source>sign.success</source>
        <translation>Firma colocada en la página %1.</translation>
    </message>
    <message>
        <source>speak.noText</source>
        <translation>No hay texto que leer.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>Leyendo en voz alta.</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.saved</source>
        <translation>
            <numerusform>%1 parte guardada en «%2».</numerusform>
            <numerusform>%1 partes guardadas en «%2».</numerusform>
        </translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>Subrayado aplicado.</translation>
    </message>
    <message>
        <source>suffix.extractedPages</source>
        <translation>-paginas</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>Tachado aplicado.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>Texto añadido.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>unsaved.alert.dontSave</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>unsaved.alert.message</source>
        <translation>Si no los guardas, se perderán los cambios.</translation>
    </message>
    <message>
        <source>unsaved.alert.newWindow</source>
        <translation>Abrir en una ventana nueva</translation>
    </message>
    <message>
        <source>unsaved.alert.save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>unsaved.alert.saveAs</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>unsaved.alert.title</source>
        <translation>¿Guardar los cambios de «%1»?</translation>
    </message>
    <message>
        <source>category.organize</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <source>category.convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>category.edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>category.secure</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>tool.merge.title</source>
        <translation>Unir PDF</translation>
    </message>
    <message>
        <source>tool.merge.subtitle</source>
        <translation>Combina varios PDF en un solo documento.</translation>
    </message>
    <message>
        <source>tool.split.title</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>tool.split.subtitle</source>
        <translation>Separa páginas o rangos en documentos nuevos.</translation>
    </message>
    <message>
        <source>tool.rotate.title</source>
        <translation>Girar páginas</translation>
    </message>
    <message>
        <source>tool.rotate.subtitle</source>
        <translation>Gira las páginas elegidas en pasos de 90 grados.</translation>
    </message>
    <message>
        <source>tool.reorder.title</source>
        <translation>Reordenar páginas</translation>
    </message>
    <message>
        <source>tool.reorder.subtitle</source>
        <translation>Cambia el orden de las páginas.</translation>
    </message>
    <message>
        <source>tool.crop.title</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>tool.crop.subtitle</source>
        <translation>Recorta los márgenes de las páginas.</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.title</source>
        <translation>Imágenes a PDF</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.subtitle</source>
        <translation>Reúne imágenes en un documento PDF.</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.title</source>
        <translation>PDF a imágenes</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.subtitle</source>
        <translation>Exporta cada página como imagen PNG o JPEG.</translation>
    </message>
    <message>
        <source>tool.extract-text.title</source>
        <translation>Extraer texto</translation>
    </message>
    <message>
        <source>tool.extract-text.subtitle</source>
        <translation>Guarda el texto del documento como texto sin formato.</translation>
    </message>
    <message>
        <source>tool.page-numbers.title</source>
        <translation>Números de página</translation>
    </message>
    <message>
        <source>tool.page-numbers.subtitle</source>
        <translation>Numera las páginas con el formato y la posición que elijas.</translation>
    </message>
    <message>
        <source>tool.header-footer.title</source>
        <translation>Encabezado y pie</translation>
    </message>
    <message>
        <source>tool.header-footer.subtitle</source>
        <translation>Añade un texto arriba o abajo de cada página.</translation>
    </message>
    <message>
        <source>tool.watermark.title</source>
        <translation>Marca de agua</translation>
    </message>
    <message>
        <source>tool.watermark.subtitle</source>
        <translation>Estampa un texto sobre las páginas.</translation>
    </message>
    <message>
        <source>tool.bookmarks.title</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>tool.bookmarks.subtitle</source>
        <translation>Crea y edita los marcadores del documento.</translation>
    </message>
    <message>
        <source>tool.protect.title</source>
        <translation>Proteger con contraseña</translation>
    </message>
    <message>
        <source>tool.protect.subtitle</source>
        <translation>Cifra el documento y limita lo que se permite hacer con él.</translation>
    </message>
    <message>
        <source>tool.unlock.title</source>
        <translation>Quitar contraseña</translation>
    </message>
    <message>
        <source>tool.unlock.subtitle</source>
        <translation>Quita la contraseña del documento abierto.</translation>
    </message>
    <message>
        <source>tool.compress.title</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <source>tool.compress.subtitle</source>
        <translation>Reduce el tamaño del archivo.</translation>
    </message>
    <message>
        <source>tool.pdf-info.title</source>
        <translation>Información del PDF</translation>
    </message>
    <message>
        <source>tool.pdf-info.subtitle</source>
        <translation>Muestra los metadatos, las fuentes y la estructura del documento.</translation>
    </message>
    <message>
        <source>tool.sanitize.title</source>
        <translation>Limpiar documento</translation>
    </message>
    <message>
        <source>tool.sanitize.subtitle</source>
        <translation>Elimina scripts, acciones automáticas y otro contenido activo.</translation>
    </message>
    <message>
        <source>tool.remove-annotations.title</source>
        <translation>Quitar anotaciones</translation>
    </message>
    <message>
        <source>tool.remove-annotations.subtitle</source>
        <translation>Borra comentarios, resaltados y otras anotaciones.</translation>
    </message>
    <message>
        <source>tool.scale-pages.title</source>
        <translation>Escalar páginas</translation>
    </message>
    <message>
        <source>tool.scale-pages.subtitle</source>
        <translation>Ajusta las páginas a otro tamaño de papel.</translation>
    </message>
    <message>
        <source>tool.n-up.title</source>
        <translation>Varias páginas por hoja</translation>
    </message>
    <message>
        <source>tool.n-up.subtitle</source>
        <translation>Coloca 2, 4 o más páginas en cada hoja.</translation>
    </message>
    <message>
        <source>tool.overlay.title</source>
        <translation>Superponer PDF</translation>
    </message>
    <message>
        <source>tool.overlay.subtitle</source>
        <translation>Coloca las páginas de otro PDF sobre o bajo las de este.</translation>
    </message>
    <message>
        <source>tool.flatten.title</source>
        <translation>Aplanar</translation>
    </message>
    <message>
        <source>tool.flatten.subtitle</source>
        <translation>Convierte formularios y anotaciones en contenido fijo de la página.</translation>
    </message>
    <message>
        <source>tool.split-by-size.title</source>
        <translation>Dividir por tamaño</translation>
    </message>
    <message>
        <source>tool.split-by-size.subtitle</source>
        <translation>Separa el documento en partes que no superan un tamaño.</translation>
    </message>
    <message>
        <source>tool.add-attachments.title</source>
        <translation>Adjuntar archivos</translation>
    </message>
    <message>
        <source>tool.add-attachments.subtitle</source>
        <translation>Inserta archivos dentro del PDF.</translation>
    </message>
    <message>
        <source>tool.sign.title</source>
        <translation>Firma visual</translation>
    </message>
    <message>
        <source>tool.sign.subtitle</source>
        <translation>Coloca la imagen de una firma en una página.</translation>
    </message>
    <message>
        <source>tool.image-convert.title</source>
        <translation>Convertir imágenes</translation>
    </message>
    <message>
        <source>tool.image-convert.subtitle</source>
        <translation>Cambia el formato de imágenes PNG, JPEG, WebP o SVG.</translation>
    </message>
    <message>
        <source>doc.onlyProtectionRemoved</source>
        <translation>Se quitó la protección; la herramienta no encontró nada más que cambiar.</translation>
    </message>
    <message>
        <source>print.noPages</source>
        <translation>No se eligió ninguna página para imprimir.</translation>
    </message>
    <message>
        <source>print.progress</source>
        <translation>Preparando las páginas para imprimir…</translation>
    </message>
    <message>
        <source>print.failed</source>
        <translation>No se pudo imprimir el documento: %1</translation>
    </message>
    <message>
        <source>doc.add.needsPassword</source>
        <translation>«%1» necesita una contraseña. Ábrelo y desbloquéalo primero.</translation>
    </message>
    <message>
        <source>doc.open.notPdf</source>
        <translation>No se pudo abrir «%1»: no es un PDF o está dañado.</translation>
    </message>
    <message>
        <source>doc.open.unreadable</source>
        <translation>No se pudo abrir «%1»: %2</translation>
    </message>
</context>
</TS>
