<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Añadir PDF(s)…</source>
        <translation>Добавить PDF…</translation>
    </message>
    <message>
        <source>Abre un selector de ficheros y los une al documento abierto (o crea uno nuevo si no hay ninguno).</source>
        <translation>Открывает окно выбора файлов и объединяет их с открытым документом (или создаёт новый, если документ не открыт).</translation>
    </message>
    <message>
        <source>Extraer páginas seleccionadas</source>
        <translation>Извлечь выбранные страницы</translation>
    </message>
    <message>
        <source>Exporta las páginas marcadas en el rail de miniaturas a un PDF nuevo.</source>
        <translation>Экспортирует отмеченные на панели миниатюр страницы в новый PDF.</translation>
    </message>
    <message>
        <source>Borrar páginas seleccionadas</source>
        <translation>Удалить выбранные страницы</translation>
    </message>
    <message>
        <source>Elimina del documento abierto las páginas marcadas en el rail de miniaturas.</source>
        <translation>Удаляет из открытого документа страницы, отмеченные на панели миниатюр.</translation>
    </message>
    <message>
        <source>reorder.dragHint</source>
        <translation>Перетаскивайте миниатюры на боковой панели, чтобы изменить порядок страниц.</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>bookmarks.removeEntry</source>
        <translation>Удалить закладку</translation>
    </message>
    <message>
        <source>+ Añadir marcador</source>
        <translation>+ Добавить закладку</translation>
    </message>
    <message numerus="yes">
        <source>bookmarks.invalidPages</source>
        <translation>
            <numerusform>У %1 закладки неверная страница или нет названия.</numerusform>
            <numerusform>У %1 закладок неверная страница или нет названия.</numerusform>
            <numerusform>У %1 закладок неверная страница или нет названия.</numerusform>
        </translation>
    </message>
    <message>
        <source>Añadir marcadores</source>
        <translation>Добавить закладки</translation>
    </message>
    <message>
        <source>Añadiendo…</source>
        <translation>Добавление…</translation>
    </message>
    <message>
        <source>Capítulo 1</source>
        <translation>Глава 1</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Новая</translation>
    </message>
</context>
</TS>
