<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Anotación editada.</source>
        <translation>Anotação editada.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation>anexo</translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>Desenho adicionado.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>Editar nota</translation>
    </message>
    <message>
        <source>engine.error.encrypted</source>
        <translation>O PDF está encriptado. Abra-o com a respetiva palavra-passe e tente novamente.</translation>
    </message>
    <message>
        <source>engine.error.internal</source>
        <translation>Erro interno do motor de PDF.</translation>
    </message>
    <message>
        <source>engine.error.invalidArgument</source>
        <translation>As opções da operação não são válidas.</translation>
    </message>
    <message>
        <source>engine.error.limit</source>
        <translation>O PDF excede os limites de tamanho ou complexidade que é possível processar.</translation>
    </message>
    <message>
        <source>engine.error.parse</source>
        <translation>Não foi possível ler o PDF: o ficheiro está danificado ou não é um PDF.</translation>
    </message>
    <message>
        <source>engine.error.wrongPassword</source>
        <translation>A palavra-passe não está correta.</translation>
    </message>
    <message>
        <source>engine.error.write</source>
        <translation>Não foi possível gerar o PDF resultante.</translation>
    </message>
    <message>
        <source>Escribe el texto…</source>
        <translation>Escreva o texto…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>Escreva a nota…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>Nota adicionada.</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>Realce aplicado.</translation>
    </message>
    <message>
        <source>save.failed</source>
        <translation>Não foi possível guardar «%1».</translation>
    </message>
    <message numerus="yes">
        <source>search.matchCount</source>
        <translation>
            <numerusform>%1 correspondência</numerusform>
            <numerusform>%1 correspondências</numerusform>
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
        <translation>Cabeçalho e rodapé aplicados.</translation>
    </message>
    <message>
        <source>Marca de agua aplicada.</source>
        <translation>Marca de água aplicada.</translation>
    </message>
    <message>
        <source>Marcadores añadidos.</source>
        <translation>Marcadores adicionados.</translation>
    </message>
    <message>
        <source>No se pudo abrir el PDF.</source>
        <translation>Não foi possível abrir o PDF.</translation>
    </message>
    <message>
        <source>No se pudo recargar el documento tras aplicar el cambio.</source>
        <translation>Não foi possível recarregar o documento após a alteração.</translation>
    </message>
    <message>
        <source>Numeración de páginas aplicada.</source>
        <translation>Numeração de páginas aplicada.</translation>
    </message>
    <message>
        <source>Orden de páginas aplicado.</source>
        <translation>Ordem das páginas aplicada.</translation>
    </message>
    <message>
        <source>PDF añadido/unido.</source>
        <translation>PDF adicionado e unido.</translation>
    </message>
    <message>
        <source>PDF creado a partir de las imágenes.</source>
        <translation>PDF criado a partir das imagens.</translation>
    </message>
    <message>
        <source>PDF desbloqueado.</source>
        <translation>PDF desbloqueado.</translation>
    </message>
    <message>
        <source>PDF protegido con contraseña.</source>
        <translation>PDF protegido com palavra-passe.</translation>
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
        <translation>Rotação aplicada.</translation>
    </message>
    <message>
        <source>Sin título</source>
        <translation>Sem título</translation>
    </message>
    <message numerus="yes">
        <source>attachments.added</source>
        <translation>
            <numerusform>%1 anexo adicionado.</numerusform>
            <numerusform>%1 anexos adicionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.extracted</source>
        <translation>Anexo guardado como «%1».</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removed</source>
        <translation>
            <numerusform>%1 anexo removido.</numerusform>
            <numerusform>%1 anexos removidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.compress.alreadyOptimal</source>
        <translation>O PDF já estava otimizado; não foi alterado.</translation>
    </message>
    <message>
        <source>doc.compress.success</source>
        <translation>PDF comprimido: de %1 para %2 bytes.</translation>
    </message>
    <message>
        <source>doc.encrypted.removeButton</source>
        <translation>Remover a proteção</translation>
    </message>
    <message>
        <source>doc.encrypted.removeMessage</source>
        <translation>Esta ferramenta não pode trabalhar com um PDF encriptado. A palavra-passe de abertura será removida (como um passo que pode anular) e a ferramenta será aplicada.</translation>
    </message>
    <message>
        <source>doc.encrypted.removeTitle</source>
        <translation>Remover a proteção do PDF?</translation>
    </message>
    <message>
        <source>doc.extract.success</source>
        <translation>Páginas extraídas para «%1».</translation>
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
        <translation>O motor não devolveu todas as páginas pedidas; a exportação não está completa.</translation>
    </message>
    <message numerus="yes">
        <source>doc.pdfToImages.success</source>
        <translation>
            <numerusform>%1 página exportada como imagem para «%2».</numerusform>
            <numerusform>%1 páginas exportadas como imagens para «%2».</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.save.noData</source>
        <translation>Não há nada para guardar.</translation>
    </message>
    <message>
        <source>doc.save.success</source>
        <translation>«%1» guardado.</translation>
    </message>
    <message>
        <source>doc.staleResult</source>
        <translation>O documento mudou durante o processamento; o resultado não foi aplicado. Tente novamente.</translation>
    </message>
    <message>
        <source>doc.stripMetadata.success</source>
        <translation>Metadados removidos.</translation>
    </message>
    <message>
        <source>file.documentBase</source>
        <translation>documento</translation>
    </message>
    <message numerus="yes">
        <source>flatten.partial</source>
        <translation>
            <numerusform>Aplanado; %1 campo não pôde ser aplanado e ficou como estava.</numerusform>
            <numerusform>Aplanado; %1 campos não puderam ser aplanados e ficaram como estavam.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success</source>
        <translation>
            <numerusform>Aplanado: %1 campo de formulário e %2 anotações.</numerusform>
            <numerusform>Aplanado: %1 campos de formulário e %2 anotações.</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.go</source>
        <translation>Ir</translation>
    </message>
    <message numerus="yes">
        <source>goto.message</source>
        <translation>
            <numerusform>Escreva um número de página de 1 a %1.</numerusform>
            <numerusform>Escreva um número de página de 1 a %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.title</source>
        <translation>Ir para a página</translation>
    </message>
    <message numerus="yes">
        <source>images.appended.success</source>
        <translation>
            <numerusform>%1 imagem adicionada como página.</numerusform>
            <numerusform>%1 imagens adicionadas como páginas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success</source>
        <translation>
            <numerusform>%1 página colocada em %2 folhas.</numerusform>
            <numerusform>%1 páginas colocadas em %2 folhas.</numerusform>
        </translation>
    </message>
    <message>
        <source>output.chooseFolder</source>
        <translation>Escolha a pasta de destino</translation>
    </message>
    <message numerus="yes">
        <source>overlay.success</source>
        <translation>
            <numerusform>Sobreposição aplicada a %1 página.</numerusform>
            <numerusform>Sobreposição aplicada a %1 páginas.</numerusform>
        </translation>
    </message>
    <message>
        <source>password.message</source>
        <translation>Este PDF está protegido. Escreva a palavra-passe para o abrir.</translation>
    </message>
    <message>
        <source>password.placeholder</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>password.title</source>
        <translation>PDF protegido com palavra-passe</translation>
    </message>
    <message>
        <source>password.unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>password.wrong</source>
        <translation>A palavra-passe não está correta. Tente novamente.</translation>
    </message>
    <message>
        <source>removeAnnotations.success</source>
        <translation>Anotações removidas.</translation>
    </message>
    <message>
        <source>sanitize.success</source>
        <translation>Conteúdo ativo removido.</translation>
    </message>
    <message>
        <source>scalePages.alreadyUniform</source>
        <translation>Todas as páginas já tinham esse tamanho; nada foi alterado.</translation>
    </message>
    <message>
        <source>scalePages.success</source>
        <translation>Páginas redimensionadas.</translation>
    </message>
    <message>
        <source>sign.success</source>
        <translation>Assinatura colocada na página %1.</translation>
    </message>
    <message>
        <source>speak.noText</source>
        <translation>Não há texto para ler.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>A ler em voz alta.</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.saved</source>
        <translation>
            <numerusform>%1 parte guardada em «%2».</numerusform>
            <numerusform>%1 partes guardadas em «%2».</numerusform>
        </translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>Sublinhado aplicado.</translation>
    </message>
    <message>
        <source>suffix.extractedPages</source>
        <translation>-paginas</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>Rasurado aplicado.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>Texto adicionado.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>Texto livre</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>unsaved.alert.dontSave</source>
        <translation>Não guardar</translation>
    </message>
    <message>
        <source>unsaved.alert.message</source>
        <translation>As alterações serão perdidas se não as guardar.</translation>
    </message>
    <message>
        <source>unsaved.alert.newWindow</source>
        <translation>Abrir numa nova janela</translation>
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
        <translation>Guardar as alterações de «%1»?</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>output.folderPanel.title</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>save.fixedFolderUnavailable</source>
        <translation>A pasta de destino fixa não está disponível. Escolha onde guardar o ficheiro.</translation>
    </message>
</context>
</TS>
