<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Anotación editada.</source>
        <translation>Аннотация изменена.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation>вложение</translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>Рисунок добавлен.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>Изменить заметку</translation>
    </message>
    <message>
        <source>engine.error.encrypted</source>
        <translation>PDF зашифрован. Откройте его с паролем и повторите попытку.</translation>
    </message>
    <message>
        <source>engine.error.internal</source>
        <translation>Внутренняя ошибка PDF-движка.</translation>
    </message>
    <message>
        <source>engine.error.invalidArgument</source>
        <translation>Недопустимые параметры операции.</translation>
    </message>
    <message>
        <source>engine.error.limit</source>
        <translation>PDF превышает допустимые для обработки ограничения по размеру или сложности.</translation>
    </message>
    <message>
        <source>engine.error.parse</source>
        <translation>Не удалось прочитать PDF: файл повреждён или не является PDF.</translation>
    </message>
    <message>
        <source>engine.error.wrongPassword</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>engine.error.write</source>
        <translation>Не удалось создать итоговый PDF.</translation>
    </message>
    <message>
        <source>Escribe el texto…</source>
        <translation>Введите текст…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>Введите заметку…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>Заметка добавлена.</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>Выделение применено.</translation>
    </message>
    <message>
        <source>save.failed</source>
        <translation>Не удалось сохранить «%1».</translation>
    </message>
    <message numerus="yes">
        <source>search.matchCount</source>
        <translation>
            <numerusform>%1 совпадение</numerusform>
            <numerusform>%1 совпадения</numerusform>
            <numerusform>%1 совпадений</numerusform>
        </translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cabecera/pie aplicados.</source>
        <translation>Колонтитулы применены.</translation>
    </message>
    <message>
        <source>Marca de agua aplicada.</source>
        <translation>Водяной знак применён.</translation>
    </message>
    <message>
        <source>Marcadores añadidos.</source>
        <translation>Закладки добавлены.</translation>
    </message>
    <message>
        <source>No se pudo abrir el PDF.</source>
        <translation>Не удалось открыть PDF.</translation>
    </message>
    <message>
        <source>No se pudo recargar el documento tras aplicar el cambio.</source>
        <translation>Не удалось перезагрузить документ после изменения.</translation>
    </message>
    <message>
        <source>Numeración de páginas aplicada.</source>
        <translation>Нумерация страниц применена.</translation>
    </message>
    <message>
        <source>Orden de páginas aplicado.</source>
        <translation>Порядок страниц применён.</translation>
    </message>
    <message>
        <source>PDF añadido/unido.</source>
        <translation>PDF добавлен и объединён.</translation>
    </message>
    <message>
        <source>PDF creado a partir de las imágenes.</source>
        <translation>PDF создан из изображений.</translation>
    </message>
    <message>
        <source>PDF desbloqueado.</source>
        <translation>PDF разблокирован.</translation>
    </message>
    <message>
        <source>PDF protegido con contraseña.</source>
        <translation>PDF защищён паролем.</translation>
    </message>
    <message>
        <source>Páginas eliminadas.</source>
        <translation>Страницы удалены.</translation>
    </message>
    <message>
        <source>Recorte aplicado.</source>
        <translation>Обрезка применена.</translation>
    </message>
    <message>
        <source>Rotación aplicada.</source>
        <translation>Поворот применён.</translation>
    </message>
    <message>
        <source>Sin título</source>
        <translation>Без названия</translation>
    </message>
    <message numerus="yes">
        <source>attachments.added</source>
        <translation>
            <numerusform>Добавлено %1 вложение.</numerusform>
            <numerusform>Добавлено %1 вложения.</numerusform>
            <numerusform>Добавлено %1 вложений.</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.extracted</source>
        <translation>Вложение сохранено как «%1».</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removed</source>
        <translation>
            <numerusform>Удалено %1 вложение.</numerusform>
            <numerusform>Удалено %1 вложения.</numerusform>
            <numerusform>Удалено %1 вложений.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.compress.alreadyOptimal</source>
        <translation>PDF уже был оптимизирован; изменений нет.</translation>
    </message>
    <message>
        <source>doc.compress.success</source>
        <translation>PDF сжат: с %1 до %2.</translation>
    </message>
    <message numerus="yes">
        <source>doc.compress.success/%2</source>
        <translation>
            <numerusform>%2 байта</numerusform>
            <numerusform>%2 байт</numerusform>
            <numerusform>%2 байт</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.encrypted.removeButton</source>
        <translation>Снять защиту</translation>
    </message>
    <message>
        <source>doc.encrypted.removeMessage</source>
        <translation>Этот инструмент не может работать с зашифрованным PDF. Пароль на открытие будет удалён (это действие можно отменить), после чего инструмент будет применён.</translation>
    </message>
    <message>
        <source>doc.encrypted.removeTitle</source>
        <translation>Снять защиту с PDF?</translation>
    </message>
    <message>
        <source>doc.extract.success</source>
        <translation>Страницы извлечены в «%1».</translation>
    </message>
    <message numerus="yes">
        <source>doc.extractText.success</source>
        <translation>
            <numerusform>Текст извлечён: %1 символ.</numerusform>
            <numerusform>Текст извлечён: %1 символа.</numerusform>
            <numerusform>Текст извлечён: %1 символов.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.pdfToImages.pagesMissing</source>
        <translation>Движок вернул не все запрошенные страницы; экспорт не завершён.</translation>
    </message>
    <message numerus="yes">
        <source>doc.pdfToImages.success</source>
        <translation>
            <numerusform>%1 страница экспортирована как изображение в «%2».</numerusform>
            <numerusform>%1 страницы экспортированы как изображения в «%2».</numerusform>
            <numerusform>%1 страниц экспортировано как изображения в «%2».</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.save.noData</source>
        <translation>Нечего сохранять.</translation>
    </message>
    <message>
        <source>doc.save.success</source>
        <translation>Сохранено: «%1».</translation>
    </message>
    <message>
        <source>doc.staleResult</source>
        <translation>Документ изменился во время обработки; результат не применён. Повторите попытку.</translation>
    </message>
    <message>
        <source>doc.stripMetadata.success</source>
        <translation>Метаданные удалены.</translation>
    </message>
    <message>
        <source>file.documentBase</source>
        <translation>документ</translation>
    </message>
    <message numerus="yes">
        <source>flatten.partial</source>
        <translation>
            <numerusform>Зафиксировано; %1 поле зафиксировать не удалось, оно оставлено без изменений.</numerusform>
            <numerusform>Зафиксировано; %1 поля зафиксировать не удалось, они оставлены без изменений.</numerusform>
            <numerusform>Зафиксировано; %1 полей зафиксировать не удалось, они оставлены без изменений.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success</source>
        <translation>
            <numerusform>Зафиксировано: %1 поле формы и %2.</numerusform>
            <numerusform>Зафиксировано: %1 поля формы и %2.</numerusform>
            <numerusform>Зафиксировано: %1 полей формы и %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success/%2</source>
        <translation>
            <numerusform>%2 аннотация</numerusform>
            <numerusform>%2 аннотации</numerusform>
            <numerusform>%2 аннотаций</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.go</source>
        <translation>Перейти</translation>
    </message>
    <message numerus="yes">
        <source>goto.message</source>
        <translation>
            <numerusform>Введите номер страницы от 1 до %1.</numerusform>
            <numerusform>Введите номер страницы от 1 до %1.</numerusform>
            <numerusform>Введите номер страницы от 1 до %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.title</source>
        <translation>Переход к странице</translation>
    </message>
    <message numerus="yes">
        <source>images.appended.success</source>
        <translation>
            <numerusform>%1 изображение добавлено как страница.</numerusform>
            <numerusform>%1 изображения добавлены как страницы.</numerusform>
            <numerusform>%1 изображений добавлено как страницы.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success</source>
        <translation>
            <numerusform>%1 страница размещена на %2.</numerusform>
            <numerusform>%1 страницы размещены на %2.</numerusform>
            <numerusform>%1 страниц размещено на %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success/%2</source>
        <translation>
            <numerusform>%2 листе</numerusform>
            <numerusform>%2 листах</numerusform>
            <numerusform>%2 листах</numerusform>
        </translation>
    </message>
    <message>
        <source>output.chooseFolder</source>
        <translation>Выберите папку назначения</translation>
    </message>
    <message numerus="yes">
        <source>overlay.success</source>
        <translation>
            <numerusform>Наложение применено к %1 странице.</numerusform>
            <numerusform>Наложение применено к %1 страницам.</numerusform>
            <numerusform>Наложение применено к %1 страницам.</numerusform>
        </translation>
    </message>
    <message>
        <source>password.message</source>
        <translation>Этот PDF защищён. Введите пароль, чтобы открыть его.</translation>
    </message>
    <message>
        <source>password.placeholder</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>password.title</source>
        <translation>PDF, защищённый паролем</translation>
    </message>
    <message>
        <source>password.unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>password.wrong</source>
        <translation>Неверный пароль. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>removeAnnotations.success</source>
        <translation>Аннотации удалены.</translation>
    </message>
    <message>
        <source>sanitize.success</source>
        <translation>Активное содержимое удалено.</translation>
    </message>
    <message>
        <source>scalePages.alreadyUniform</source>
        <translation>Все страницы уже имели этот размер; ничего не изменено.</translation>
    </message>
    <message>
        <source>scalePages.success</source>
        <translation>Страницы масштабированы.</translation>
    </message>
    <message>
        <source>sign.success</source>
        <translation>Подпись размещена на странице %1.</translation>
    </message>
    <message>
        <source>speak.noText</source>
        <translation>Нет текста для чтения.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>Чтение вслух.</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.saved</source>
        <translation>
            <numerusform>%1 часть сохранена в «%2».</numerusform>
            <numerusform>%1 части сохранены в «%2».</numerusform>
            <numerusform>%1 частей сохранено в «%2».</numerusform>
        </translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>Подчёркивание применено.</translation>
    </message>
    <message>
        <source>suffix.extractedPages</source>
        <translation>-страницы</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>Зачёркивание применено.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>Текст добавлен.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>Произвольный текст</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>unsaved.alert.dontSave</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>unsaved.alert.message</source>
        <translation>Если не сохранить изменения, они будут потеряны.</translation>
    </message>
    <message>
        <source>unsaved.alert.newWindow</source>
        <translation>Открыть в новом окне</translation>
    </message>
    <message>
        <source>unsaved.alert.save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>unsaved.alert.saveAs</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>unsaved.alert.title</source>
        <translation>Сохранить изменения в «%1»?</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>output.folderPanel.title</source>
        <translation>Папка назначения</translation>
    </message>
    <message>
        <source>save.fixedFolderUnavailable</source>
        <translation>Постоянная папка назначения недоступна. Выберите, куда сохранить файл.</translation>
    </message>
    <message>
        <source>category.organize</source>
        <translation>Упорядочить</translation>
    </message>
    <message>
        <source>category.convert</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>category.edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>category.secure</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>tool.merge.title</source>
        <translation>Объединить PDF</translation>
    </message>
    <message>
        <source>tool.merge.subtitle</source>
        <translation>Соединяет несколько PDF в один документ.</translation>
    </message>
    <message>
        <source>tool.split.title</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>tool.split.subtitle</source>
        <translation>Выделяет страницы или диапазоны в новые документы.</translation>
    </message>
    <message>
        <source>tool.rotate.title</source>
        <translation>Повернуть страницы</translation>
    </message>
    <message>
        <source>tool.rotate.subtitle</source>
        <translation>Поворачивает выбранные страницы с шагом 90 градусов.</translation>
    </message>
    <message>
        <source>tool.reorder.title</source>
        <translation>Упорядочить страницы</translation>
    </message>
    <message>
        <source>tool.reorder.subtitle</source>
        <translation>Меняет порядок страниц.</translation>
    </message>
    <message>
        <source>tool.crop.title</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>tool.crop.subtitle</source>
        <translation>Обрезает поля страниц.</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.title</source>
        <translation>Изображения в PDF</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.subtitle</source>
        <translation>Собирает изображения в один документ PDF.</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.title</source>
        <translation>PDF в изображения</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.subtitle</source>
        <translation>Экспортирует каждую страницу как изображение PNG или JPEG.</translation>
    </message>
    <message>
        <source>tool.extract-text.title</source>
        <translation>Извлечь текст</translation>
    </message>
    <message>
        <source>tool.extract-text.subtitle</source>
        <translation>Сохраняет текст документа как обычный текст.</translation>
    </message>
    <message>
        <source>tool.page-numbers.title</source>
        <translation>Номера страниц</translation>
    </message>
    <message>
        <source>tool.page-numbers.subtitle</source>
        <translation>Нумерует страницы в выбранном стиле и месте.</translation>
    </message>
    <message>
        <source>tool.header-footer.title</source>
        <translation>Колонтитулы</translation>
    </message>
    <message>
        <source>tool.header-footer.subtitle</source>
        <translation>Добавляет текст над или под каждой страницей.</translation>
    </message>
    <message>
        <source>tool.watermark.title</source>
        <translation>Водяной знак</translation>
    </message>
    <message>
        <source>tool.watermark.subtitle</source>
        <translation>Наносит текст поверх страниц.</translation>
    </message>
    <message>
        <source>tool.bookmarks.title</source>
        <translation>Закладки</translation>
    </message>
    <message>
        <source>tool.bookmarks.subtitle</source>
        <translation>Создаёт и изменяет закладки документа.</translation>
    </message>
    <message>
        <source>tool.protect.title</source>
        <translation>Защитить паролем</translation>
    </message>
    <message>
        <source>tool.protect.subtitle</source>
        <translation>Шифрует документ и ограничивает действия с ним.</translation>
    </message>
    <message>
        <source>tool.unlock.title</source>
        <translation>Снять пароль</translation>
    </message>
    <message>
        <source>tool.unlock.subtitle</source>
        <translation>Снимает пароль с открытого документа.</translation>
    </message>
    <message>
        <source>tool.compress.title</source>
        <translation>Сжать</translation>
    </message>
    <message>
        <source>tool.compress.subtitle</source>
        <translation>Уменьшает размер файла.</translation>
    </message>
    <message>
        <source>tool.pdf-info.title</source>
        <translation>Сведения о PDF</translation>
    </message>
    <message>
        <source>tool.pdf-info.subtitle</source>
        <translation>Показывает метаданные, шрифты и структуру документа.</translation>
    </message>
    <message>
        <source>tool.sanitize.title</source>
        <translation>Очистить документ</translation>
    </message>
    <message>
        <source>tool.sanitize.subtitle</source>
        <translation>Удаляет скрипты, автоматические действия и другое активное содержимое.</translation>
    </message>
    <message>
        <source>tool.remove-annotations.title</source>
        <translation>Удалить аннотации</translation>
    </message>
    <message>
        <source>tool.remove-annotations.subtitle</source>
        <translation>Стирает комментарии, выделения и другие аннотации.</translation>
    </message>
    <message>
        <source>tool.scale-pages.title</source>
        <translation>Масштабировать страницы</translation>
    </message>
    <message>
        <source>tool.scale-pages.subtitle</source>
        <translation>Подгоняет страницы под другой формат бумаги.</translation>
    </message>
    <message>
        <source>tool.n-up.title</source>
        <translation>Несколько страниц на листе</translation>
    </message>
    <message>
        <source>tool.n-up.subtitle</source>
        <translation>Размещает 2, 4 или больше страниц на каждом листе.</translation>
    </message>
    <message>
        <source>tool.overlay.title</source>
        <translation>Наложить PDF</translation>
    </message>
    <message>
        <source>tool.overlay.subtitle</source>
        <translation>Кладёт страницы другого PDF поверх или под этими.</translation>
    </message>
    <message>
        <source>tool.flatten.title</source>
        <translation>Зафиксировать поля и аннотации</translation>
    </message>
    <message>
        <source>tool.flatten.subtitle</source>
        <translation>Превращает формы и аннотации в неизменяемое содержимое страницы.</translation>
    </message>
    <message>
        <source>tool.split-by-size.title</source>
        <translation>Разделить по размеру</translation>
    </message>
    <message>
        <source>tool.split-by-size.subtitle</source>
        <translation>Делит документ на части не больше заданного размера.</translation>
    </message>
    <message>
        <source>tool.add-attachments.title</source>
        <translation>Вложить файлы</translation>
    </message>
    <message>
        <source>tool.add-attachments.subtitle</source>
        <translation>Встраивает файлы в PDF.</translation>
    </message>
    <message>
        <source>tool.sign.title</source>
        <translation>Графическая подпись</translation>
    </message>
    <message>
        <source>tool.sign.subtitle</source>
        <translation>Помещает изображение подписи на страницу.</translation>
    </message>
    <message>
        <source>tool.image-convert.title</source>
        <translation>Преобразовать изображения</translation>
    </message>
    <message>
        <source>tool.image-convert.subtitle</source>
        <translation>Меняет формат изображений PNG, JPEG, WebP или SVG.</translation>
    </message>
    <message>
        <source>doc.onlyProtectionRemoved</source>
        <translation>Защита снята; больше инструменту нечего было изменить.</translation>
    </message>
    <message>
        <source>print.noPages</source>
        <translation>Не выбраны страницы для печати.</translation>
    </message>
    <message>
        <source>print.progress</source>
        <translation>Подготовка страниц к печати…</translation>
    </message>
    <message>
        <source>print.failed</source>
        <translation>Не удалось напечатать документ: %1</translation>
    </message>
    <message>
        <source>doc.add.needsPassword</source>
        <translation>Для «%1» нужен пароль. Сначала откройте и разблокируйте его.</translation>
    </message>
    <message>
        <source>doc.open.notPdf</source>
        <translation>Не удалось открыть «%1»: это не PDF или файл повреждён.</translation>
    </message>
    <message>
        <source>doc.open.unreadable</source>
        <translation>Не удалось открыть «%1»: %2</translation>
    </message>
</context>
</TS>
