<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Activar modo lectura</source>
        <translation>Включить режим чтения</translation>
    </message>
    <message>
        <source>Ajustar a la ventana</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Anotar</source>
        <translation>Аннотировать</translation>
    </message>
    <message>
        <source>Anotar el documento</source>
        <translation>Аннотировать документ</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Guardar como…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>Imprimir el documento</source>
        <translation>Напечатать документ</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Modo lectura</source>
        <translation>Режим чтения</translation>
    </message>
    <message>
        <source>Mostrar panel de herramientas</source>
        <translation>Показать панель инструментов</translation>
    </message>
    <message>
        <source>Ocultar panel de herramientas</source>
        <translation>Скрыть панель инструментов</translation>
    </message>
    <message>
        <source>Procesando…</source>
        <translation>Обработка…</translation>
    </message>
    <message>
        <source>Salir del modo lectura</source>
        <translation>Выйти из режима чтения</translation>
    </message>
    <message>
        <source>tab.tearOff.done</source>
        <translation>Вкладка перенесена в новое окно.</translation>
    </message>
    <message>
        <source>tools.togglePanel.hint</source>
        <translation>Показывает или скрывает инструменты справа от документа.</translation>
    </message>
    <message>
        <source>view.fitWidth</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>view.zoomIn</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>view.zoomOut</source>
        <translation>Уменьшить</translation>
    </message>
</context>
</TS>
