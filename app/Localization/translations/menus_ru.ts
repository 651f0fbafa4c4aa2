<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>menu.file</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>menu.edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>menu.view</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>menu.window</source>
        <translation>&amp;Окно</translation>
    </message>
    <message>
        <source>menu.help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>menu.newWindow</source>
        <translation>Новое окно</translation>
    </message>
    <message>
        <source>Abrir…</source>
        <translation>Открыть…</translation>
    </message>
    <message>
        <source>recent.menu</source>
        <translation>Открыть недавние</translation>
    </message>
    <message>
        <source>recent.empty</source>
        <translation>Нет недавних документов</translation>
    </message>
    <message>
        <source>recent.clear</source>
        <translation>Очистить меню</translation>
    </message>
    <message>
        <source>menu.quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>menu.redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>menu.cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>menu.copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>menu.paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>menu.selectAll</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>search.find</source>
        <translation>Найти…</translation>
    </message>
    <message>
        <source>menu.settings</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>view.mode.singlePage</source>
        <translation>Одна страница</translation>
    </message>
    <message>
        <source>view.mode.continuous</source>
        <translation>Непрерывно</translation>
    </message>
    <message>
        <source>view.mode.twoUp</source>
        <translation>Две страницы</translation>
    </message>
    <message>
        <source>view.mode.twoUpContinuous</source>
        <translation>Две страницы непрерывно</translation>
    </message>
    <message>
        <source>view.coverPage</source>
        <translation>Титульная страница</translation>
    </message>
    <message>
        <source>view.actualSize</source>
        <translation>Фактический размер</translation>
    </message>
    <message>
        <source>view.fitWindow</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>view.firstPage</source>
        <translation>Первая страница</translation>
    </message>
    <message>
        <source>view.previousPage</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>view.nextPage</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>view.lastPage</source>
        <translation>Последняя страница</translation>
    </message>
    <message>
        <source>view.speak</source>
        <translation>Прочитать вслух</translation>
    </message>
    <message>
        <source>view.pauseSpeaking</source>
        <translation>Приостановить чтение</translation>
    </message>
    <message>
        <source>view.resumeSpeaking</source>
        <translation>Продолжить чтение</translation>
    </message>
    <message>
        <source>view.stopSpeaking</source>
        <translation>Остановить чтение</translation>
    </message>
    <message>
        <source>batch.menuItem</source>
        <translation>Пакетная обработка…</translation>
    </message>
    <message>
        <source>certSign.menuItem</source>
        <translation>Подписать сертификатом…</translation>
    </message>
    <message>
        <source>tab.next</source>
        <translation>Следующая вкладка</translation>
    </message>
    <message>
        <source>tab.previous</source>
        <translation>Предыдущая вкладка</translation>
    </message>
    <message>
        <source>about.menuTitle</source>
        <translation>О программе Tessary</translation>
    </message>
    <message>
        <source>quit.batchRunning.title</source>
        <translation>Выполняется пакетная обработка</translation>
    </message>
    <message>
        <source>quit.batchRunning.message</source>
        <translation>Если выйти сейчас, оставшиеся файлы не будут обработаны.</translation>
    </message>
    <message>
        <source>quit.batchRunning.quit</source>
        <translation>Всё равно выйти</translation>
    </message>
    <message>
        <source>menu.tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
</context>
</TS>
