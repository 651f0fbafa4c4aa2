<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>watch.body</source>
        <translation>Wybierz folder i ustawienie wstępne: każdy nowy PDF, który trafi do folderu, gdy Tessary jest otwarty, zostaje przetworzony według tego ustawienia, a wynik trafia do podfolderu. Oryginały pozostają nietknięte.</translation>
    </message>
    <message>
        <source>watch.needsPreset</source>
        <translation>Najpierw zapisz ustawienie wstępne na karcie „Przetwarzanie”; potem możesz z nim obserwować foldery.</translation>
    </message>
    <message>
        <source>watch.empty</source>
        <translation>Nie obserwujesz jeszcze żadnego folderu.</translation>
    </message>
    <message>
        <source>watch.add</source>
        <translation>Obserwuj folder</translation>
    </message>
    <message>
        <source>watch.needsPasswordNote</source>
        <translation>Ustawienia wstępne z ochroną hasłem pytają o hasło przy każdym uruchomieniu, więc nie mogą obserwować folderów.</translation>
    </message>
    <message>
        <source>watch.lossyNote</source>
        <translation>Spłaszczanie, kilka stron na arkuszu i skalowanie stron zmieniają strony na stałe: wyniku nie da się cofnąć.</translation>
    </message>
    <message>
        <source>watch.toggle</source>
        <translation>Obserwuj %1</translation>
    </message>
    <message>
        <source>watch.presetMissingShort</source>
        <translation>Usunięto ustawienie wstępne</translation>
    </message>
    <message>
        <source>watch.rowSubtitle</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>watch.choosePrompt</source>
        <translation>Wybierz folder do obserwowania</translation>
    </message>
    <message>
        <source>preset.needsPasswordLabel</source>
        <translation>%1 (wymaga hasła)</translation>
    </message>
    <message>
        <source>preset.lossyLabel</source>
        <translation>%1 (zmienia strony)</translation>
    </message>
    <message>
        <source>watch.outputFolderDefault</source>
        <translation>Przetworzone</translation>
    </message>
    <message>
        <source>watch.presetMissing</source>
        <translation>Folder nie jest już obserwowany: jego ustawienie wstępne już nie istnieje.</translation>
    </message>
    <message>
        <source>watch.needsPassword</source>
        <translation>„%1” wymaga hasła, więc nie może obserwować folderów.</translation>
    </message>
    <message>
        <source>watch.permissionLost</source>
        <translation>Nie można otworzyć %1: nie istnieje, jest w koszu lub brak uprawnień. Będzie znów obserwowany po ponownym włączeniu.</translation>
    </message>
    <message>
        <source>watch.bookmarkFailed</source>
        <translation>Nie udało się dodać folderu: nie można go odczytać.</translation>
    </message>
    <message>
        <source>quit.watching.title</source>
        <translation>Przestać obserwować foldery?</translation>
    </message>
    <message>
        <source>quit.watching.quit</source>
        <translation>Zakończ</translation>
    </message>
    <message numerus="yes">
        <source>watch.processed</source>
        <translation>
            <numerusform>Przetworzono %1 plik z %2</numerusform>
            <numerusform>Przetworzono %1 pliki z %2</numerusform>
            <numerusform>Przetworzono %1 plików z %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quit.watching.message</source>
        <translation>
            <numerusform>Obserwowany jest %1 folder. Po zamknięciu nowe pliki PDF nie będą przetwarzane do ponownego uruchomienia Tessary.</numerusform>
            <numerusform>Obserwowane są %1 foldery. Po zamknięciu nowe pliki PDF nie będą przetwarzane do ponownego uruchomienia Tessary.</numerusform>
            <numerusform>Obserwowanych jest %1 folderów. Po zamknięciu nowe pliki PDF nie będą przetwarzane do ponownego uruchomienia Tessary.</numerusform>
        </translation>
    </message>
</context>
</TS>
