<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>file.readFailed</source>
        <translation>Nie można odczytać „%1”: %2</translation>
    </message>
    <message>
        <source>file.writeFailed</source>
        <translation>Nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>file.writeFailedIn</source>
        <translation>Nie można zapisać w folderze „%1”: %2</translation>
    </message>
    <message>
        <source>file.failed</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>file.error.permission</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>file.error.notFound</source>
        <translation>plik lub folder nie istnieje</translation>
    </message>
    <message>
        <source>file.error.notFolder</source>
        <translation>część ścieżki nie jest folderem</translation>
    </message>
    <message>
        <source>file.error.isFolder</source>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>file.error.noSpace</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>file.error.readOnly</source>
        <translation>dysk jest tylko do odczytu</translation>
    </message>
    <message>
        <source>file.error.nameTooLong</source>
        <translation>nazwa jest za długa</translation>
    </message>
    <message>
        <source>file.error.noFreeName</source>
        <translation>wszystkie wolne nazwy są zajęte</translation>
    </message>
    <message>
        <source>file.error.linkLoop</source>
        <translation>zbyt wiele dowiązań symbolicznych</translation>
    </message>
    <message>
        <source>file.error.io</source>
        <translation>dysk zgłosił błąd odczytu lub zapisu</translation>
    </message>
    <message>
        <source>file.error.notRestored</source>
        <translation>%1, a poprzedniej zawartości nie udało się przywrócić (%2): plik może być niekompletny</translation>
    </message>
    <message>
        <source>file.error.other</source>
        <translation>błąd systemu %1</translation>
    </message>
</context>
</TS>
