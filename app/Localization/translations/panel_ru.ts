<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Herramientas</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>toolsearch.placeholder</source>
        <translation>Поиск инструментов</translation>
    </message>
    <message>
        <source>Limpiar</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Elige una herramienta para ver sus opciones.</source>
        <translation>Выберите инструмент, чтобы увидеть его параметры.</translation>
    </message>
    <message>
        <source>toolsearch.noResults</source>
        <translation>Нет инструментов, подходящих под запрос.</translation>
    </message>
    <message>
        <source>Expandido</source>
        <translation>Развёрнуто</translation>
    </message>
    <message>
        <source>Colapsado</source>
        <translation>Свёрнуто</translation>
    </message>
    <message>
        <source>Procesado 100% en este dispositivo — cero red</source>
        <translation>Обработка на 100% на этом устройстве — без сети</translation>
    </message>
    <message>
        <source>file.removeNamed</source>
        <translation>Убрать «%1»</translation>
    </message>
    <message>
        <source>Se aplicará a todas las páginas.</source>
        <translation>Будет применено ко всем страницам.</translation>
    </message>
    <message>
        <source>tools.formUnavailable</source>
        <translation>Параметры этого инструмента недоступны в этой версии.</translation>
    </message>
    <message numerus="yes">
        <source>doc.scope.selectedPages</source>
        <translation>
            <numerusform>Будет применено к %1 выбранной странице.</numerusform>
            <numerusform>Будет применено к %1 выбранным страницам.</numerusform>
            <numerusform>Будет применено к %1 выбранным страницам.</numerusform>
        </translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Este archivo nunca sale de tu Mac. La app no hace ninguna petición de red al procesarlo.</source>
        <translation>Этот файл никогда не покидает ваш компьютер. Приложение не делает сетевых запросов при его обработке.</translation>
    </message>
    <message>
        <source>¿Borrar las páginas seleccionadas?</source>
        <translation>Удалить выбранные страницы?</translation>
    </message>
    <message>
        <source>toolsPanel.close</source>
        <translation>Закрыть панель инструментов</translation>
    </message>
</context>
</TS>
