<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Anotación editada.</source>
        <translation>已编辑批注。</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>已添加绘图。</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>编辑便笺</translation>
    </message>
    <message>
        <source>engine.error.encrypted</source>
        <translation>此 PDF 已加密。请使用其密码打开后重试。</translation>
    </message>
    <message>
        <source>engine.error.internal</source>
        <translation>PDF 引擎内部错误。</translation>
    </message>
    <message>
        <source>engine.error.invalidArgument</source>
        <translation>操作选项无效。</translation>
    </message>
    <message>
        <source>engine.error.limit</source>
        <translation>此 PDF 超出了可处理的大小或复杂度限制。</translation>
    </message>
    <message>
        <source>engine.error.parse</source>
        <translation>无法读取此 PDF：文件已损坏或不是 PDF。</translation>
    </message>
    <message>
        <source>engine.error.wrongPassword</source>
        <translation>密码不正确。</translation>
    </message>
    <message>
        <source>engine.error.write</source>
        <translation>无法生成结果 PDF。</translation>
    </message>
    <message>
        <source>Escribe el texto…</source>
        <translation>输入文本…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>输入便笺…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>已添加便笺。</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>已应用高亮。</translation>
    </message>
    <message>
        <source>save.failed</source>
        <translation>无法保存“%1”。</translation>
    </message>
    <message numerus="yes">
        <source>search.matchCount</source>
        <translation>
            <numerusform>%1 个匹配项</numerusform>
        </translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cabecera/pie aplicados.</source>
        <translation>已应用页眉和页脚。</translation>
    </message>
    <message>
        <source>Marca de agua aplicada.</source>
        <translation>已应用水印。</translation>
    </message>
    <message>
        <source>Marcadores añadidos.</source>
        <translation>已添加书签。</translation>
    </message>
    <message>
        <source>No se pudo abrir el PDF.</source>
        <translation>无法打开 PDF。</translation>
    </message>
    <message>
        <source>No se pudo recargar el documento tras aplicar el cambio.</source>
        <translation>应用更改后无法重新加载文档。</translation>
    </message>
    <message>
        <source>Numeración de páginas aplicada.</source>
        <translation>已应用页码。</translation>
    </message>
    <message>
        <source>Orden de páginas aplicado.</source>
        <translation>已应用页面顺序。</translation>
    </message>
    <message>
        <source>PDF añadido/unido.</source>
        <translation>已添加并合并 PDF。</translation>
    </message>
    <message>
        <source>PDF creado a partir de las imágenes.</source>
        <translation>已从图像创建 PDF。</translation>
    </message>
    <message>
        <source>PDF desbloqueado.</source>
        <translation>已解锁 PDF。</translation>
    </message>
    <message>
        <source>PDF protegido con contraseña.</source>
        <translation>已使用密码保护 PDF。</translation>
    </message>
    <message>
        <source>Páginas eliminadas.</source>
        <translation>已删除页面。</translation>
    </message>
    <message>
        <source>Recorte aplicado.</source>
        <translation>已应用裁剪。</translation>
    </message>
    <message>
        <source>Rotación aplicada.</source>
        <translation>已应用旋转。</translation>
    </message>
    <message>
        <source>Sin título</source>
        <translation>未命名</translation>
    </message>
    <message numerus="yes">
        <source>attachments.added</source>
        <translation>
            <numerusform>已添加 %1 个附件。</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.extracted</source>
        <translation>附件已另存为“%1”。</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removed</source>
        <translation>
            <numerusform>已移除 %1 个附件。</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.compress.alreadyOptimal</source>
        <translation>此 PDF 已经过优化，未作更改。</translation>
    </message>
    <message>
        <source>doc.compress.success</source>
        <translation>PDF 已压缩：从 %1 字节变为 %2。</translation>
    </message>
    <message numerus="yes">
        <source>doc.compress.success/%2</source>
        <translation>
            <numerusform>%2 字节</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.encrypted.removeButton</source>
        <translation>移除保护</translation>
    </message>
    <message>
        <source>doc.encrypted.removeMessage</source>
        <translation>此工具无法处理加密的 PDF。将移除打开密码（此步骤可撤销），然后应用该工具。</translation>
    </message>
    <message>
        <source>doc.encrypted.removeTitle</source>
        <translation>要移除 PDF 的保护吗？</translation>
    </message>
    <message>
        <source>doc.extract.success</source>
        <translation>已将页面提取到“%1”。</translation>
    </message>
    <message numerus="yes">
        <source>doc.extractText.success</source>
        <translation>
            <numerusform>已提取文本：%1 个字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.pdfToImages.pagesMissing</source>
        <translation>引擎未返回所有请求的页面；导出不完整。</translation>
    </message>
    <message numerus="yes">
        <source>doc.pdfToImages.success</source>
        <translation>
            <numerusform>已将 %1 页导出为图像，保存到“%2”。</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.save.noData</source>
        <translation>没有可保存的内容。</translation>
    </message>
    <message>
        <source>doc.save.success</source>
        <translation>已保存“%1”。</translation>
    </message>
    <message>
        <source>doc.staleResult</source>
        <translation>处理期间文档发生了更改；结果未应用。请重试。</translation>
    </message>
    <message>
        <source>doc.stripMetadata.success</source>
        <translation>已移除元数据。</translation>
    </message>
    <message>
        <source>file.documentBase</source>
        <translation>文档</translation>
    </message>
    <message numerus="yes">
        <source>flatten.partial</source>
        <translation>
            <numerusform>已拼合；%1 个字段无法拼合，已保持原样。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success</source>
        <translation>
            <numerusform>已拼合 %1 个表单字段和 %2。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success/%2</source>
        <translation>
            <numerusform>%2 个批注</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.go</source>
        <translation>转到</translation>
    </message>
    <message numerus="yes">
        <source>goto.message</source>
        <translation>
            <numerusform>请输入 1 到 %1 之间的页码。</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.title</source>
        <translation>转到页面</translation>
    </message>
    <message numerus="yes">
        <source>images.appended.success</source>
        <translation>
            <numerusform>已将 %1 张图像添加为页面。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success</source>
        <translation>
            <numerusform>已将 %1 页排列到 %2纸上。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success/%2</source>
        <translation>
            <numerusform>%2 张</numerusform>
        </translation>
    </message>
    <message>
        <source>output.chooseFolder</source>
        <translation>选择输出文件夹</translation>
    </message>
    <message numerus="yes">
        <source>overlay.success</source>
        <translation>
            <numerusform>已在 %1 页上应用叠加。</numerusform>
        </translation>
    </message>
    <message>
        <source>password.message</source>
        <translation>此 PDF 受密码保护。请输入密码以打开。</translation>
    </message>
    <message>
        <source>password.placeholder</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>password.title</source>
        <translation>受密码保护的 PDF</translation>
    </message>
    <message>
        <source>password.unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>password.wrong</source>
        <translation>密码不正确。请重试。</translation>
    </message>
    <message>
        <source>removeAnnotations.success</source>
        <translation>已移除批注。</translation>
    </message>
    <message>
        <source>sanitize.success</source>
        <translation>已移除活动内容。</translation>
    </message>
    <message>
        <source>scalePages.alreadyUniform</source>
        <translation>所有页面已是该尺寸；未作任何更改。</translation>
    </message>
    <message>
        <source>scalePages.success</source>
        <translation>已缩放页面。</translation>
    </message>
    <message>
        <source>sign.success</source>
        <translation>已在第 %1 页放置签名。</translation>
    </message>
    <message>
        <source>speak.noText</source>
        <translation>没有可朗读的文本。</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>正在朗读。</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.saved</source>
        <translation>
            <numerusform>已将 %1 个部分保存到“%2”。</numerusform>
        </translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>已应用下划线。</translation>
    </message>
    <message>
        <source>suffix.extractedPages</source>
        <translation>-页面</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>已应用删除线。</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>已添加文本。</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>自由文本</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>unsaved.alert.dontSave</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>unsaved.alert.message</source>
        <translation>如果不保存，你的更改将会丢失。</translation>
    </message>
    <message>
        <source>unsaved.alert.newWindow</source>
        <translation>在新窗口中打开</translation>
    </message>
    <message>
        <source>unsaved.alert.save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>unsaved.alert.saveAs</source>
        <translation>另存为…</translation>
    </message>
    <message>
        <source>unsaved.alert.title</source>
        <translation>要保存对“%1”的更改吗？</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>output.folderPanel.title</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>save.fixedFolderUnavailable</source>
        <translation>固定的输出文件夹不可用。请选择文件的保存位置。</translation>
    </message>
    <message>
        <source>category.organize</source>
        <translation>整理</translation>
    </message>
    <message>
        <source>category.convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>category.edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>category.secure</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>tool.merge.title</source>
        <translation>合并 PDF</translation>
    </message>
    <message>
        <source>tool.merge.subtitle</source>
        <translation>将多个 PDF 合并为一个文档。</translation>
    </message>
    <message>
        <source>tool.split.title</source>
        <translation>拆分</translation>
    </message>
    <message>
        <source>tool.split.subtitle</source>
        <translation>将页面或页面范围拆分为新文档。</translation>
    </message>
    <message>
        <source>tool.rotate.title</source>
        <translation>旋转页面</translation>
    </message>
    <message>
        <source>tool.rotate.subtitle</source>
        <translation>以 90 度为单位旋转所选页面。</translation>
    </message>
    <message>
        <source>tool.reorder.title</source>
        <translation>重新排列页面</translation>
    </message>
    <message>
        <source>tool.reorder.subtitle</source>
        <translation>更改页面顺序。</translation>
    </message>
    <message>
        <source>tool.crop.title</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>tool.crop.subtitle</source>
        <translation>裁去页面的边距。</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.title</source>
        <translation>图像转 PDF</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.subtitle</source>
        <translation>将图像汇集成一个 PDF 文档。</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.title</source>
        <translation>PDF 转图像</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.subtitle</source>
        <translation>将每一页导出为 PNG 或 JPEG 图像。</translation>
    </message>
    <message>
        <source>tool.extract-text.title</source>
        <translation>提取文本</translation>
    </message>
    <message>
        <source>tool.extract-text.subtitle</source>
        <translation>将文档的文本保存为纯文本。</translation>
    </message>
    <message>
        <source>tool.page-numbers.title</source>
        <translation>页码</translation>
    </message>
    <message>
        <source>tool.page-numbers.subtitle</source>
        <translation>按所选的样式和位置为页面编号。</translation>
    </message>
    <message>
        <source>tool.header-footer.title</source>
        <translation>页眉和页脚</translation>
    </message>
    <message>
        <source>tool.header-footer.subtitle</source>
        <translation>在每页的上方或下方添加文字。</translation>
    </message>
    <message>
        <source>tool.watermark.title</source>
        <translation>水印</translation>
    </message>
    <message>
        <source>tool.watermark.subtitle</source>
        <translation>在页面上加盖文字。</translation>
    </message>
    <message>
        <source>tool.bookmarks.title</source>
        <translation>书签</translation>
    </message>
    <message>
        <source>tool.bookmarks.subtitle</source>
        <translation>创建和编辑文档的书签。</translation>
    </message>
    <message>
        <source>tool.protect.title</source>
        <translation>密码保护</translation>
    </message>
    <message>
        <source>tool.protect.subtitle</source>
        <translation>加密文档并限制可执行的操作。</translation>
    </message>
    <message>
        <source>tool.unlock.title</source>
        <translation>移除密码</translation>
    </message>
    <message>
        <source>tool.unlock.subtitle</source>
        <translation>移除当前文档的密码。</translation>
    </message>
    <message>
        <source>tool.compress.title</source>
        <translation>压缩</translation>
    </message>
    <message>
        <source>tool.compress.subtitle</source>
        <translation>减小文件大小。</translation>
    </message>
    <message>
        <source>tool.pdf-info.title</source>
        <translation>PDF 信息</translation>
    </message>
    <message>
        <source>tool.pdf-info.subtitle</source>
        <translation>显示文档的元数据、字体和结构。</translation>
    </message>
    <message>
        <source>tool.sanitize.title</source>
        <translation>清理文档</translation>
    </message>
    <message>
        <source>tool.sanitize.subtitle</source>
        <translation>移除脚本、自动操作和其他活动内容。</translation>
    </message>
    <message>
        <source>tool.remove-annotations.title</source>
        <translation>移除批注</translation>
    </message>
    <message>
        <source>tool.remove-annotations.subtitle</source>
        <translation>清除评论、高亮和其他批注。</translation>
    </message>
    <message>
        <source>tool.scale-pages.title</source>
        <translation>缩放页面</translation>
    </message>
    <message>
        <source>tool.scale-pages.subtitle</source>
        <translation>使页面适合另一种纸张尺寸。</translation>
    </message>
    <message>
        <source>tool.n-up.title</source>
        <translation>多页合一</translation>
    </message>
    <message>
        <source>tool.n-up.subtitle</source>
        <translation>在每张纸上放置 2 页、4 页或更多页。</translation>
    </message>
    <message>
        <source>tool.overlay.title</source>
        <translation>叠加 PDF</translation>
    </message>
    <message>
        <source>tool.overlay.subtitle</source>
        <translation>将另一个 PDF 的页面置于这些页面之上或之下。</translation>
    </message>
    <message>
        <source>tool.flatten.title</source>
        <translation>拼合</translation>
    </message>
    <message>
        <source>tool.flatten.subtitle</source>
        <translation>将表单和批注转为固定的页面内容。</translation>
    </message>
    <message>
        <source>tool.split-by-size.title</source>
        <translation>按大小拆分</translation>
    </message>
    <message>
        <source>tool.split-by-size.subtitle</source>
        <translation>将文档拆分为不超过指定大小的部分。</translation>
    </message>
    <message>
        <source>tool.add-attachments.title</source>
        <translation>添加附件</translation>
    </message>
    <message>
        <source>tool.add-attachments.subtitle</source>
        <translation>将文件嵌入 PDF 中。</translation>
    </message>
    <message>
        <source>tool.sign.title</source>
        <translation>可视签名</translation>
    </message>
    <message>
        <source>tool.sign.subtitle</source>
        <translation>在页面上放置签名图像。</translation>
    </message>
    <message>
        <source>tool.image-convert.title</source>
        <translation>转换图像</translation>
    </message>
    <message>
        <source>tool.image-convert.subtitle</source>
        <translation>更改 PNG、JPEG、WebP 或 SVG 图像的格式。</translation>
    </message>
    <message>
        <source>doc.onlyProtectionRemoved</source>
        <translation>已移除保护；工具没有发现其他需要更改的内容。</translation>
    </message>
    <message>
        <source>print.noPages</source>
        <translation>未选择要打印的页面。</translation>
    </message>
    <message>
        <source>print.progress</source>
        <translation>正在准备要打印的页面…</translation>
    </message>
    <message>
        <source>print.failed</source>
        <translation>无法打印文档：%1</translation>
    </message>
    <message>
        <source>doc.add.needsPassword</source>
        <translation>“%1”需要密码。请先打开并解锁。</translation>
    </message>
    <message>
        <source>doc.open.notPdf</source>
        <translation>无法打开“%1”：它不是 PDF，或已损坏。</translation>
    </message>
    <message>
        <source>doc.open.unreadable</source>
        <translation>无法打开“%1”：%2</translation>
    </message>
</context>
</TS>
