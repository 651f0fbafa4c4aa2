<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Amarillo</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>annotate.selected.hint</source>
        <translation>Аннотация выбрана: перетащите, чтобы переместить, или нажмите Delete, чтобы удалить.</translation>
    </message>
    <message>
        <source>Anotación eliminada.</source>
        <translation>Аннотация удалена.</translation>
    </message>
    <message>
        <source>Anotación movida.</source>
        <translation>Аннотация перемещена.</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Dibujar</source>
        <translation>Рисовать</translation>
    </message>
    <message>
        <source>Hecho</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>link.open.confirm</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>link.open.message</source>
        <translation>%1 откроется в приложении по умолчанию.</translation>
    </message>
    <message>
        <source>link.open.title</source>
        <translation>Открыть ссылку?</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Nueva nota</source>
        <translation>Новая заметка</translation>
    </message>
    <message>
        <source>Resaltar</source>
        <translation>Выделить</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Rosa</source>
        <translation>Розовый</translation>
    </message>
    <message>
        <source>Salir del modo anotación</source>
        <translation>Выйти из режима аннотаций</translation>
    </message>
    <message>
        <source>search.counter</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>search.findNext</source>
        <translation>Следующее совпадение</translation>
    </message>
    <message>
        <source>search.findPrevious</source>
        <translation>Предыдущее совпадение</translation>
    </message>
    <message>
        <source>search.noResults</source>
        <translation>Нет совпадений</translation>
    </message>
    <message>
        <source>search.placeholder</source>
        <translation>Поиск в документе</translation>
    </message>
    <message>
        <source>Subrayar</source>
        <translation>Подчеркнуть</translation>
    </message>
    <message>
        <source>Tachar</source>
        <translation>Зачеркнуть</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>viewer.pagesArea</source>
        <translation>Страницы документа</translation>
    </message>
    <message numerus="yes">
        <source>search.searching</source>
        <translation>
            <numerusform>Поиск… найдено: %1</numerusform>
            <numerusform>Поиск… найдено: %1</numerusform>
            <numerusform>Поиск… найдено: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>viewer.pageUndrawable</source>
        <translation>Эту страницу нельзя показать: для её отрисовки нужно больше памяти, чем допускается для одной страницы.</translation>
    </message>
</context>
</TS>
