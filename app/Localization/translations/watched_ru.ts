<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>watch.body</source>
        <translation>Выберите папку и набор действий: каждый новый PDF, появившийся в папке, пока Tessary открыт, проходит через набор, а результат сохраняется во вложенную папку. Исходные файлы не меняются.</translation>
    </message>
    <message>
        <source>watch.needsPreset</source>
        <translation>Сначала сохраните набор на вкладке «Обработка»; затем с ним можно отслеживать папки.</translation>
    </message>
    <message>
        <source>watch.empty</source>
        <translation>Пока ни одна папка не отслеживается.</translation>
    </message>
    <message>
        <source>watch.add</source>
        <translation>Отслеживать папку</translation>
    </message>
    <message>
        <source>watch.needsPasswordNote</source>
        <translation>Наборы с защитой запрашивают пароль при каждом запуске, поэтому не могут отслеживать папки.</translation>
    </message>
    <message>
        <source>watch.lossyNote</source>
        <translation>Фиксация полей, несколько страниц на листе и масштабирование меняют страницы навсегда: результат нельзя отменить.</translation>
    </message>
    <message>
        <source>watch.toggle</source>
        <translation>Отслеживать %1</translation>
    </message>
    <message>
        <source>watch.presetMissingShort</source>
        <translation>Набор удалён</translation>
    </message>
    <message>
        <source>watch.rowSubtitle</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>watch.choosePrompt</source>
        <translation>Выберите папку для отслеживания</translation>
    </message>
    <message>
        <source>preset.needsPasswordLabel</source>
        <translation>%1 (нужен пароль)</translation>
    </message>
    <message>
        <source>preset.lossyLabel</source>
        <translation>%1 (меняет страницы)</translation>
    </message>
    <message>
        <source>watch.outputFolderDefault</source>
        <translation>Обработанные</translation>
    </message>
    <message>
        <source>watch.presetMissing</source>
        <translation>Папка больше не отслеживается: её набор больше не существует.</translation>
    </message>
    <message>
        <source>watch.needsPassword</source>
        <translation>«%1» запрашивает пароль, поэтому не может отслеживать папки.</translation>
    </message>
    <message>
        <source>watch.permissionLost</source>
        <translation>Не удаётся открыть %1: папки нет, она в корзине или нет доступа. Она снова будет отслеживаться, когда вы её снова включите.</translation>
    </message>
    <message>
        <source>watch.bookmarkFailed</source>
        <translation>Не удалось добавить папку: её нельзя прочитать.</translation>
    </message>
    <message>
        <source>quit.watching.title</source>
        <translation>Прекратить отслеживание папок?</translation>
    </message>
    <message>
        <source>quit.watching.quit</source>
        <translation>Выйти</translation>
    </message>
    <message numerus="yes">
        <source>watch.processed</source>
        <translation>
            <numerusform>Обработан %1 файл из %2</numerusform>
            <numerusform>Обработано %1 файла из %2</numerusform>
            <numerusform>Обработано %1 файлов из %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quit.watching.message</source>
        <translation>
            <numerusform>Отслеживается %1 папка. После выхода новые PDF не обрабатываются, пока Tessary снова не откроется.</numerusform>
            <numerusform>Отслеживаются %1 папки. После выхода новые PDF не обрабатываются, пока Tessary снова не откроется.</numerusform>
            <numerusform>Отслеживается %1 папок. После выхода новые PDF не обрабатываются, пока Tessary снова не откроется.</numerusform>
        </translation>
    </message>
</context>
</TS>
