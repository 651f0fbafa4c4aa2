<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>batch.tabRun</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>batch.tabWatched</source>
        <translation>Obserwowane foldery</translation>
    </message>
    <message>
        <source>preset.nameTitle</source>
        <translation>Zapisz ustawienie wstępne</translation>
    </message>
    <message>
        <source>preset.namePlaceholder</source>
        <translation>Nazwa ustawienia wstępnego</translation>
    </message>
    <message>
        <source>preset.nameBody</source>
        <translation>Bieżące kroki zostaną zapisane pod tą nazwą, aby użyć ich ponownie lub w obserwowanym folderze.</translation>
    </message>
    <message>
        <source>batch.passwordTitle</source>
        <translation>Hasło do zabezpieczenia</translation>
    </message>
    <message>
        <source>batch.passwordPlaceholder</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>batch.passwordBody</source>
        <translation>Każdy wynikowy PDF zostanie zaszyfrowany tym hasłem. Hasło nie jest nigdzie zapisywane.</translation>
    </message>
    <message>
        <source>batch.run</source>
        <translation>Przetwórz</translation>
    </message>
    <message numerus="yes">
        <source>batch.runCount</source>
        <translation>
            <numerusform>Przetwórz %1 plik</numerusform>
            <numerusform>Przetwórz %1 pliki</numerusform>
            <numerusform>Przetwórz %1 plików</numerusform>
        </translation>
    </message>
    <message>
        <source>preset.menu</source>
        <translation>Ustawienia wstępne</translation>
    </message>
    <message>
        <source>preset.delete</source>
        <translation>Usuń „%1”</translation>
    </message>
    <message>
        <source>preset.delete.confirmTitle</source>
        <translation>Usunąć ustawienie wstępne „%1”?</translation>
    </message>
    <message>
        <source>preset.delete.confirmMessage</source>
        <translation>Obserwowane foldery, które go używają, przestaną przetwarzać pliki. Tego nie można cofnąć.</translation>
    </message>
    <message>
        <source>preset.saveCurrent</source>
        <translation>Zapisz jako ustawienie wstępne…</translation>
    </message>
    <message>
        <source>batch.stepsTitle</source>
        <translation>1. Kroki</translation>
    </message>
    <message>
        <source>batch.addStep</source>
        <translation>+ Dodaj krok</translation>
    </message>
    <message>
        <source>batch.chainNote</source>
        <translation>Kroki są stosowane do każdego pliku po kolei, od góry do dołu.</translation>
    </message>
    <message>
        <source>batch.lossyNote</source>
        <translation>Spłaszczanie, kilka stron na arkuszu i skalowanie stron zmieniają wyniki w nieodwracalny sposób.</translation>
    </message>
    <message>
        <source>batch.protectLastNote</source>
        <translation>Zabezpieczenie musi być ostatnim krokiem: kolejne kroki nie otworzą zaszyfrowanego PDF i zakończą się błędem.</translation>
    </message>
    <message>
        <source>batch.stepNumber</source>
        <translation>Krok %1</translation>
    </message>
    <message>
        <source>batch.moveStepUp</source>
        <translation>Przesuń krok w górę</translation>
    </message>
    <message>
        <source>batch.moveStepDown</source>
        <translation>Przesuń krok w dół</translation>
    </message>
    <message>
        <source>batch.removeStep</source>
        <translation>Usuń krok</translation>
    </message>
    <message>
        <source>batch.protectNote</source>
        <translation>O hasło zostaniesz poproszony przy uruchomieniu; nigdy nie jest zapisywane.</translation>
    </message>
    <message>
        <source>batch.removeComments</source>
        <translation>Komentarze i notatki</translation>
    </message>
    <message>
        <source>batch.removeMarks</source>
        <translation>Wyróżnienia i oznaczenia</translation>
    </message>
    <message>
        <source>batch.removeStamps</source>
        <translation>Pieczątki</translation>
    </message>
    <message>
        <source>batch.removeLinks</source>
        <translation>Łącza</translation>
    </message>
    <message>
        <source>batch.flattenForms</source>
        <translation>Pola formularza</translation>
    </message>
    <message>
        <source>batch.flattenAnnotations</source>
        <translation>Adnotacje</translation>
    </message>
    <message>
        <source>batch.flattenNothing</source>
        <translation>Zaznacz co najmniej jedną opcję, inaczej każdy plik zakończy się błędem na tym kroku.</translation>
    </message>
    <message>
        <source>batch.step2</source>
        <translation>2. Pliki</translation>
    </message>
    <message>
        <source>batch.clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>batch.dropHint</source>
        <translation>Przeciągnij tu pliki PDF lub je wybierz</translation>
    </message>
    <message>
        <source>batch.pickFiles</source>
        <translation>Wybierz pliki…</translation>
    </message>
    <message numerus="yes">
        <source>batch.fileCount</source>
        <translation>
            <numerusform>%1 plik</numerusform>
            <numerusform>%1 pliki</numerusform>
            <numerusform>%1 plików</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.step3</source>
        <translation>3. Miejsce docelowe</translation>
    </message>
    <message>
        <source>batch.chooseFolderButton</source>
        <translation>Wybierz folder docelowy…</translation>
    </message>
    <message>
        <source>batch.safetyNote</source>
        <translation>Oryginały pozostają bez zmian: każdy wynik to nowy plik, który nigdy nie zastępuje innego.</translation>
    </message>
    <message numerus="yes">
        <source>batch.progressCount</source>
        <translation>
            <numerusform>%1 z %2</numerusform>
            <numerusform>%1 z %2</numerusform>
            <numerusform>%1 z %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done</source>
        <translation>
            <numerusform>%1 plik gotowy · %2</numerusform>
            <numerusform>%1 pliki gotowe · %2</numerusform>
            <numerusform>%1 plików gotowych · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done/%2</source>
        <translation>
            <numerusform>%2 nieudany</numerusform>
            <numerusform>%2 nieudane</numerusform>
            <numerusform>%2 nieudanych</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.revealInFinder</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Usuń</translation>
    </message>
    <message numerus="yes">
        <source>batch.notReached</source>
        <translation>
            <numerusform>anulowano: %1 plik nieprzetworzony</numerusform>
            <numerusform>anulowano: %1 pliki nieprzetworzone</numerusform>
            <numerusform>anulowano: %1 plików nieprzetworzonych</numerusform>
        </translation>
    </message>
</context>
</TS>
