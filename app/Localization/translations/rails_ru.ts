<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Abrir un PDF</source>
        <translation>Открыть PDF</translation>
    </message>
    <message>
        <source>Aplicar orden</source>
        <translation>Применить порядок</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Deshacer el último cambio</source>
        <translation>Отменить последнее изменение</translation>
    </message>
    <message numerus="yes">
        <source>doc.selection.count</source>
        <translation>
            <numerusform>Выбрана %1 страница</numerusform>
            <numerusform>Выбрано %1 страницы</numerusform>
            <numerusform>Выбрано %1 страниц</numerusform>
        </translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>outline.empty</source>
        <translation>В этом документе нет оглавления.</translation>
    </message>
    <message>
        <source>page.indicator</source>
        <translation>Стр. %1 из %2</translation>
    </message>
    <message>
        <source>Quitar selección</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>rail.mode</source>
        <translation>Содержимое боковой панели</translation>
    </message>
    <message>
        <source>rail.moved</source>
        <translation>Страница %1 перемещена на позицию %2</translation>
    </message>
    <message>
        <source>rail.moveDown</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>rail.moveToEnd</source>
        <translation>Переместить в конец</translation>
    </message>
    <message>
        <source>rail.moveToStart</source>
        <translation>Переместить в начало</translation>
    </message>
    <message>
        <source>rail.moveUp</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>rail.outline</source>
        <translation>Оглавление</translation>
    </message>
    <message>
        <source>rail.pageLabel</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>rail.thumbnails</source>
        <translation>Миниатюры</translation>
    </message>
    <message>
        <source>tab.a11y.active</source>
        <translation>Активная вкладка</translation>
    </message>
    <message>
        <source>tab.a11y.modified</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>tab.all</source>
        <translation>Все вкладки</translation>
    </message>
    <message>
        <source>tab.list</source>
        <translation>Открытые документы</translation>
    </message>
    <message>
        <source>tab.close</source>
        <translation>Закрыть вкладку</translation>
    </message>
    <message>
        <source>tab.close.named</source>
        <translation>Закрыть %1</translation>
    </message>
    <message>
        <source>tab.new</source>
        <translation>Новая вкладка</translation>
    </message>
    <message>
        <source>tab.tearOff</source>
        <translation>Переместить в новое окно</translation>
    </message>
    <message>
        <source>view.goToPage</source>
        <translation>Перейти к странице</translation>
    </message>
    <message>
        <source>view.zoomField.hint</source>
        <translation>Масштаб в процентах: введите значение и нажмите Enter</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>Вернуться на главную</translation>
    </message>
    <message>
        <source>rail.pageList</source>
        <translation>Миниатюры страниц</translation>
    </message>
</context>
</TS>
