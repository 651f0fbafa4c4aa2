<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>scalePages.currentSizes</source>
        <translation>Текущий размер страниц</translation>
    </message>
    <message numerus="yes">
        <source>scalePages.mixedSizes</source>
        <translation>
            <numerusform>%1 страница разного размера</numerusform>
            <numerusform>%1 страницы разного размера</numerusform>
            <numerusform>%1 страниц разного размера</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>scalePages.uniformSize</source>
        <translation>
            <numerusform>%1, %2 страница</numerusform>
            <numerusform>%1, все %2 страницы</numerusform>
            <numerusform>%1, все %2 страниц</numerusform>
        </translation>
    </message>
    <message>
        <source>scalePages.landscape</source>
        <translation>альбомная</translation>
    </message>
    <message>
        <source>scalePages.target</source>
        <translation>Целевой размер</translation>
    </message>
    <message>
        <source>scalePages.matchFirst</source>
        <translation>Как у первой страницы</translation>
    </message>
    <message>
        <source>scalePages.stretch</source>
        <translation>Растянуть</translation>
    </message>
    <message>
        <source>scalePages.stretchHint</source>
        <translation>Без растяжения каждая страница масштабируется равномерно и центрируется, сохраняя пропорции.</translation>
    </message>
    <message>
        <source>scalePages.cta</source>
        <translation>Масштабировать</translation>
    </message>
    <message>
        <source>scalePages.processing</source>
        <translation>Масштабирование…</translation>
    </message>
    <message>
        <source>pageSize.a4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>pageSize.a3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>pageSize.a5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>pageSize.letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>pageSize.legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>pageSize.tabloid</source>
        <translation>Таблоид</translation>
    </message>
    <message>
        <source>flatten.inspect</source>
        <translation>Проверить документ</translation>
    </message>
    <message>
        <source>flatten.inspecting</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>flatten.nothing</source>
        <translation>В этом документе нет полей форм и аннотаций, которые можно зафиксировать.</translation>
    </message>
    <message>
        <source>flatten.foundLegend</source>
        <translation>Найдено в документе</translation>
    </message>
    <message numerus="yes">
        <source>flatten.forms</source>
        <translation>
            <numerusform>%1 поле формы</numerusform>
            <numerusform>%1 поля формы</numerusform>
            <numerusform>%1 полей формы</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.annotations</source>
        <translation>
            <numerusform>%1 аннотация</numerusform>
            <numerusform>%1 аннотации</numerusform>
            <numerusform>%1 аннотаций</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.linksKeptHint</source>
        <translation>Ссылки сохраняются и продолжают работать после фиксации.</translation>
    </message>
    <message>
        <source>flatten.irreversible</source>
        <translation>После сохранения зафиксированные поля и аннотации больше нельзя редактировать.</translation>
    </message>
    <message>
        <source>flatten.cta</source>
        <translation>Зафиксировать</translation>
    </message>
    <message>
        <source>flatten.flattening</source>
        <translation>Фиксация…</translation>
    </message>
    <message>
        <source>flatten.xfaWarning</source>
        <translation>В документе есть форма XFA; она останется без изменений.</translation>
    </message>
    <message numerus="yes">
        <source>flatten.skippedWarning</source>
        <translation>
            <numerusform>%1 поле без внешнего вида не зафиксировано.</numerusform>
            <numerusform>%1 поля без внешнего вида не зафиксированы.</numerusform>
            <numerusform>%1 полей без внешнего вида не зафиксированы.</numerusform>
        </translation>
    </message>
    <message>
        <source>flatten.skippedList</source>
        <translation>Не зафиксированы: %1</translation>
    </message>
    <message numerus="yes">
        <source>flatten.noAppearance</source>
        <translation>
            <numerusform>Удалена %1 аннотация без внешнего вида.</numerusform>
            <numerusform>Удалены %1 аннотации без внешнего вида.</numerusform>
            <numerusform>Удалено %1 аннотаций без внешнего вида.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.linksKept</source>
        <translation>
            <numerusform>Сохранена %1 ссылка.</numerusform>
            <numerusform>Сохранены %1 ссылки.</numerusform>
            <numerusform>Сохранено %1 ссылок.</numerusform>
        </translation>
    </message>
    <message>
        <source>overlay.pickOverlay</source>
        <translation>Выбрать PDF для наложения…</translation>
    </message>
    <message>
        <source>overlay.changeOverlay</source>
        <translation>Выбрать другой PDF…</translation>
    </message>
    <message>
        <source>overlay.pickHint</source>
        <translation>Открывает PDF, страницы которого будут нарисованы поверх этого документа.</translation>
    </message>
    <message>
        <source>overlay.overlayFile</source>
        <translation>Наложение: %1</translation>
    </message>
    <message>
        <source>overlay.mode</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>overlay.modeRepeat</source>
        <translation>Повторять</translation>
    </message>
    <message>
        <source>overlay.modeSequential</source>
        <translation>По порядку</translation>
    </message>
    <message>
        <source>overlay.modeRepeatHint</source>
        <translation>Первая страница наложения рисуется на каждой странице.</translation>
    </message>
    <message>
        <source>overlay.modeSequentialHint</source>
        <translation>Страница 1 наложения ложится на страницу 1, страница 2 на страницу 2 и так далее до конца более короткого документа.</translation>
    </message>
    <message>
        <source>overlay.position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>overlay.positionCenter</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>overlay.positionTopLeft</source>
        <translation>Вверху слева</translation>
    </message>
    <message>
        <source>overlay.positionTopRight</source>
        <translation>Вверху справа</translation>
    </message>
    <message>
        <source>overlay.positionBottomLeft</source>
        <translation>Внизу слева</translation>
    </message>
    <message>
        <source>overlay.positionBottomRight</source>
        <translation>Внизу справа</translation>
    </message>
    <message>
        <source>overlay.scaleToFit</source>
        <translation>Вписать в страницу</translation>
    </message>
    <message>
        <source>overlay.behind</source>
        <translation>Поместить под содержимое</translation>
    </message>
    <message>
        <source>overlay.behindWarning</source>
        <translation>Под содержимым наложение скрыто везде, где у страницы непрозрачный фон, как у отсканированных страниц.</translation>
    </message>
    <message>
        <source>overlay.cta</source>
        <translation>Наложить PDF</translation>
    </message>
    <message>
        <source>overlay.processing</source>
        <translation>Наложение…</translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch</source>
        <translation>
            <numerusform>Наложение получила только %1 из %2; %3.</numerusform>
            <numerusform>Наложение получили только %1 из %2; %3.</numerusform>
            <numerusform>Наложение получили только %1 из %2; %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%2</source>
        <translation>
            <numerusform>%2 страницы</numerusform>
            <numerusform>%2 страниц</numerusform>
            <numerusform>%2 страниц</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlay.pageMismatch/%3</source>
        <translation>
            <numerusform>в PDF наложения %3 страница</numerusform>
            <numerusform>в PDF наложения %3 страницы</numerusform>
            <numerusform>в PDF наложения %3 страниц</numerusform>
        </translation>
    </message>
</context>
</TS>
