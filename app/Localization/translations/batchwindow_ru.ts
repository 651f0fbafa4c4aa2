<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>batch.tabRun</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>batch.tabWatched</source>
        <translation>Отслеживаемые папки</translation>
    </message>
    <message>
        <source>preset.nameTitle</source>
        <translation>Сохранить набор действий</translation>
    </message>
    <message>
        <source>preset.namePlaceholder</source>
        <translation>Название набора действий</translation>
    </message>
    <message>
        <source>preset.nameBody</source>
        <translation>Текущие шаги сохраняются под этим именем, чтобы использовать их снова или в отслеживаемой папке.</translation>
    </message>
    <message>
        <source>batch.passwordTitle</source>
        <translation>Пароль для защиты</translation>
    </message>
    <message>
        <source>batch.passwordPlaceholder</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>batch.passwordBody</source>
        <translation>Каждый итоговый PDF будет зашифрован этим паролем. Пароль нигде не сохраняется.</translation>
    </message>
    <message>
        <source>batch.run</source>
        <translation>Обработать</translation>
    </message>
    <message numerus="yes">
        <source>batch.runCount</source>
        <translation>
            <numerusform>Обработать %1 файл</numerusform>
            <numerusform>Обработать %1 файла</numerusform>
            <numerusform>Обработать %1 файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>preset.menu</source>
        <translation>Наборы действий</translation>
    </message>
    <message>
        <source>preset.delete</source>
        <translation>Удалить «%1»</translation>
    </message>
    <message>
        <source>preset.delete.confirmTitle</source>
        <translation>Удалить набор «%1»?</translation>
    </message>
    <message>
        <source>preset.delete.confirmMessage</source>
        <translation>Отслеживаемые папки, которые его используют, перестанут обрабатывать файлы. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>preset.saveCurrent</source>
        <translation>Сохранить как набор действий…</translation>
    </message>
    <message>
        <source>batch.stepsTitle</source>
        <translation>1. Шаги</translation>
    </message>
    <message>
        <source>batch.addStep</source>
        <translation>+ Добавить шаг</translation>
    </message>
    <message>
        <source>batch.chainNote</source>
        <translation>Шаги применяются к каждому файлу по порядку, сверху вниз.</translation>
    </message>
    <message>
        <source>batch.lossyNote</source>
        <translation>Фиксация полей, несколько страниц на листе и масштабирование страниц необратимо меняют результат.</translation>
    </message>
    <message>
        <source>batch.protectLastNote</source>
        <translation>Защита должна быть последним шагом: следующие шаги не смогут открыть зашифрованный PDF и завершатся ошибкой.</translation>
    </message>
    <message>
        <source>batch.stepNumber</source>
        <translation>Шаг %1</translation>
    </message>
    <message>
        <source>batch.moveStepUp</source>
        <translation>Переместить шаг вверх</translation>
    </message>
    <message>
        <source>batch.moveStepDown</source>
        <translation>Переместить шаг вниз</translation>
    </message>
    <message>
        <source>batch.removeStep</source>
        <translation>Удалить шаг</translation>
    </message>
    <message>
        <source>batch.protectNote</source>
        <translation>Пароль запрашивается при запуске и никогда не сохраняется.</translation>
    </message>
    <message>
        <source>batch.removeComments</source>
        <translation>Комментарии и заметки</translation>
    </message>
    <message>
        <source>batch.removeMarks</source>
        <translation>Выделения и пометки</translation>
    </message>
    <message>
        <source>batch.removeStamps</source>
        <translation>Штампы</translation>
    </message>
    <message>
        <source>batch.removeLinks</source>
        <translation>Ссылки</translation>
    </message>
    <message>
        <source>batch.flattenForms</source>
        <translation>Поля форм</translation>
    </message>
    <message>
        <source>batch.flattenAnnotations</source>
        <translation>Аннотации</translation>
    </message>
    <message>
        <source>batch.flattenNothing</source>
        <translation>Отметьте хотя бы один вариант, иначе на этом шаге каждый файл завершится ошибкой.</translation>
    </message>
    <message>
        <source>batch.step2</source>
        <translation>2. Файлы</translation>
    </message>
    <message>
        <source>batch.clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>batch.dropHint</source>
        <translation>Перетащите PDF сюда или выберите их</translation>
    </message>
    <message>
        <source>batch.pickFiles</source>
        <translation>Выбрать файлы…</translation>
    </message>
    <message numerus="yes">
        <source>batch.fileCount</source>
        <translation>
            <numerusform>%1 файл</numerusform>
            <numerusform>%1 файла</numerusform>
            <numerusform>%1 файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.step3</source>
        <translation>3. Назначение</translation>
    </message>
    <message>
        <source>batch.chooseFolderButton</source>
        <translation>Выбрать папку назначения…</translation>
    </message>
    <message>
        <source>batch.safetyNote</source>
        <translation>Исходные файлы не меняются: каждый результат — новый файл, который никогда не заменяет другой.</translation>
    </message>
    <message numerus="yes">
        <source>batch.progressCount</source>
        <translation>
            <numerusform>%1 из %2</numerusform>
            <numerusform>%1 из %2</numerusform>
            <numerusform>%1 из %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done</source>
        <translation>
            <numerusform>%1 файл готов · %2</numerusform>
            <numerusform>%1 файла готово · %2</numerusform>
            <numerusform>%1 файлов готово · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done/%2</source>
        <translation>
            <numerusform>%2 с ошибкой</numerusform>
            <numerusform>%2 с ошибками</numerusform>
            <numerusform>%2 с ошибками</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.revealInFinder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Убрать</translation>
    </message>
    <message numerus="yes">
        <source>batch.notReached</source>
        <translation>
            <numerusform>отменено: %1 файл не обработан</numerusform>
            <numerusform>отменено: %1 файла не обработаны</numerusform>
            <numerusform>отменено: %1 файлов не обработано</numerusform>
        </translation>
    </message>
</context>
</TS>
