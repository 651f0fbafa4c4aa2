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
        <translation>PDF comprimido: de %1 para %2.</translation>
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
        <translation>Remover a proteção</translation>
    </message>
    <message>
        <source>doc.encrypted.removeMessage</source>
        <translation>Esta ferramenta não pode trabalhar com um PDF encriptado. A palavra-passe de abertura será removida (como um passo que pode desfazer) e a ferramenta será aplicada.</translation>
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
            <numerusform>Achatado; %1 campo não pôde ser achatado e ficou como estava.</numerusform>
            <numerusform>Achatado; %1 campos não puderam ser achatados e ficaram como estavam.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success</source>
        <translation>
            <numerusform>Achatado: %1 campo e %2.</numerusform>
            <numerusform>Achatado: %1 campos e %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success/%2</source>
        <translation>
            <numerusform>%2 anotação</numerusform>
            <numerusform>%2 anotações</numerusform>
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
            <numerusform>%1 página colocada em %2.</numerusform>
            <numerusform>%1 páginas colocadas em %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success/%2</source>
        <translation>
            <numerusform>%2 folha</numerusform>
            <numerusform>%2 folhas</numerusform>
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
        <translation>-páginas</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>Riscado aplicado.</translation>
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
    <message>
        <source>category.organize</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <source>category.convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>category.edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>category.secure</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>tool.merge.title</source>
        <translation>Juntar PDF</translation>
    </message>
    <message>
        <source>tool.merge.subtitle</source>
        <translation>Combina vários PDF num só documento.</translation>
    </message>
    <message>
        <source>tool.split.title</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>tool.split.subtitle</source>
        <translation>Separa páginas ou intervalos em novos documentos.</translation>
    </message>
    <message>
        <source>tool.rotate.title</source>
        <translation>Rodar páginas</translation>
    </message>
    <message>
        <source>tool.rotate.subtitle</source>
        <translation>Roda as páginas escolhidas em passos de 90 graus.</translation>
    </message>
    <message>
        <source>tool.reorder.title</source>
        <translation>Reordenar páginas</translation>
    </message>
    <message>
        <source>tool.reorder.subtitle</source>
        <translation>Muda a ordem das páginas.</translation>
    </message>
    <message>
        <source>tool.crop.title</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>tool.crop.subtitle</source>
        <translation>Recorta as margens das páginas.</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.title</source>
        <translation>Imagens para PDF</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.subtitle</source>
        <translation>Reúne imagens num documento PDF.</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.title</source>
        <translation>PDF para imagens</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.subtitle</source>
        <translation>Exporta cada página como imagem PNG ou JPEG.</translation>
    </message>
    <message>
        <source>tool.extract-text.title</source>
        <translation>Extrair texto</translation>
    </message>
    <message>
        <source>tool.extract-text.subtitle</source>
        <translation>Guarda o texto do documento como texto simples.</translation>
    </message>
    <message>
        <source>tool.page-numbers.title</source>
        <translation>Números de página</translation>
    </message>
    <message>
        <source>tool.page-numbers.subtitle</source>
        <translation>Numera as páginas com o estilo e a posição que escolher.</translation>
    </message>
    <message>
        <source>tool.header-footer.title</source>
        <translation>Cabeçalho e rodapé</translation>
    </message>
    <message>
        <source>tool.header-footer.subtitle</source>
        <translation>Acrescenta um texto acima ou abaixo de cada página.</translation>
    </message>
    <message>
        <source>tool.watermark.title</source>
        <translation>Marca de água</translation>
    </message>
    <message>
        <source>tool.watermark.subtitle</source>
        <translation>Carimba um texto sobre as páginas.</translation>
    </message>
    <message>
        <source>tool.bookmarks.title</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>tool.bookmarks.subtitle</source>
        <translation>Cria e edita os marcadores do documento.</translation>
    </message>
    <message>
        <source>tool.protect.title</source>
        <translation>Proteger com palavra-passe</translation>
    </message>
    <message>
        <source>tool.protect.subtitle</source>
        <translation>Encripta o documento e limita o que se pode fazer com ele.</translation>
    </message>
    <message>
        <source>tool.unlock.title</source>
        <translation>Remover palavra-passe</translation>
    </message>
    <message>
        <source>tool.unlock.subtitle</source>
        <translation>Remove a palavra-passe do documento aberto.</translation>
    </message>
    <message>
        <source>tool.compress.title</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <source>tool.compress.subtitle</source>
        <translation>Reduz o tamanho do ficheiro.</translation>
    </message>
    <message>
        <source>tool.pdf-info.title</source>
        <translation>Informações do PDF</translation>
    </message>
    <message>
        <source>tool.pdf-info.subtitle</source>
        <translation>Mostra os metadados, os tipos de letra e a estrutura do documento.</translation>
    </message>
    <message>
        <source>tool.sanitize.title</source>
        <translation>Limpar documento</translation>
    </message>
    <message>
        <source>tool.sanitize.subtitle</source>
        <translation>Elimina scripts, ações automáticas e outro conteúdo ativo.</translation>
    </message>
    <message>
        <source>tool.remove-annotations.title</source>
        <translation>Remover anotações</translation>
    </message>
    <message>
        <source>tool.remove-annotations.subtitle</source>
        <translation>Apaga comentários, realces e outras anotações.</translation>
    </message>
    <message>
        <source>tool.scale-pages.title</source>
        <translation>Redimensionar páginas</translation>
    </message>
    <message>
        <source>tool.scale-pages.subtitle</source>
        <translation>Ajusta as páginas a outro tamanho de papel.</translation>
    </message>
    <message>
        <source>tool.n-up.title</source>
        <translation>Várias páginas por folha</translation>
    </message>
    <message>
        <source>tool.n-up.subtitle</source>
        <translation>Coloca 2, 4 ou mais páginas em cada folha.</translation>
    </message>
    <message>
        <source>tool.overlay.title</source>
        <translation>Sobrepor PDF</translation>
    </message>
    <message>
        <source>tool.overlay.subtitle</source>
        <translation>Coloca as páginas de outro PDF sobre ou sob estas.</translation>
    </message>
    <message>
        <source>tool.flatten.title</source>
        <translation>Achatar</translation>
    </message>
    <message>
        <source>tool.flatten.subtitle</source>
        <translation>Converte formulários e anotações em conteúdo fixo da página.</translation>
    </message>
    <message>
        <source>tool.split-by-size.title</source>
        <translation>Dividir por tamanho</translation>
    </message>
    <message>
        <source>tool.split-by-size.subtitle</source>
        <translation>Separa o documento em partes que não excedem um tamanho.</translation>
    </message>
    <message>
        <source>tool.add-attachments.title</source>
        <translation>Anexar ficheiros</translation>
    </message>
    <message>
        <source>tool.add-attachments.subtitle</source>
        <translation>Insere ficheiros dentro do PDF.</translation>
    </message>
    <message>
        <source>tool.sign.title</source>
        <translation>Assinatura visual</translation>
    </message>
    <message>
        <source>tool.sign.subtitle</source>
        <translation>Coloca a imagem de uma assinatura numa página.</translation>
    </message>
    <message>
        <source>tool.image-convert.title</source>
        <translation>Converter imagens</translation>
    </message>
    <message>
        <source>tool.image-convert.subtitle</source>
        <translation>Muda o formato de imagens PNG, JPEG, WebP ou SVG.</translation>
    </message>
    <message>
        <source>doc.onlyProtectionRemoved</source>
        <translation>A proteção foi removida; a ferramenta não encontrou mais nada para alterar.</translation>
    </message>
    <message>
        <source>print.noPages</source>
        <translation>Nenhuma página foi escolhida para imprimir.</translation>
    </message>
    <message>
        <source>print.progress</source>
        <translation>A preparar as páginas para impressão…</translation>
    </message>
    <message>
        <source>print.failed</source>
        <translation>Não foi possível imprimir o documento: %1</translation>
    </message>
    <message>
        <source>doc.add.needsPassword</source>
        <translation>«%1» precisa de uma palavra-passe. Abra-o e desbloqueie-o primeiro.</translation>
    </message>
    <message>
        <source>doc.open.notPdf</source>
        <translation>Não foi possível abrir «%1»: não é um PDF ou está danificado.</translation>
    </message>
    <message>
        <source>doc.open.unreadable</source>
        <translation>Não foi possível abrir «%1»: %2</translation>
    </message>
</context>
</TS>
