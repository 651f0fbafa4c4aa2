<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>menu.file</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>menu.edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>menu.view</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>menu.window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>menu.help</source>
        <translation>Po&amp;moc</translation>
    </message>
    <message>
        <source>menu.newWindow</source>
        <translation>Nowe okno</translation>
    </message>
    <message>
        <source>Abrir…</source>
        <translation>Otwórz…</translation>
    </message>
    <message>
        <source>recent.menu</source>
        <translation>Otwórz ostatnie</translation>
    </message>
    <message>
        <source>recent.empty</source>
        <translation>Brak ostatnich dokumentów</translation>
    </message>
    <message>
        <source>recent.clear</source>
        <translation>Wyczyść menu</translation>
    </message>
    <message>
        <source>menu.quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>menu.redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>menu.cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>menu.copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>menu.paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>menu.selectAll</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>search.find</source>
        <translation>Znajdź…</translation>
    </message>
    <message>
        <source>menu.settings</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>view.mode.singlePage</source>
        <translation>Pojedyncza strona</translation>
    </message>
    <message>
        <source>view.mode.continuous</source>
        <translation>Ciągły</translation>
    </message>
    <message>
        <source>view.mode.twoUp</source>
        <translation>Dwie strony</translation>
    </message>
    <message>
        <source>view.mode.twoUpContinuous</source>
        <translation>Dwie strony ciągłe</translation>
    </message>
    <message>
        <source>view.coverPage</source>
        <translation>Strona tytułowa</translation>
    </message>
    <message>
        <source>view.actualSize</source>
        <translation>Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>view.fitWindow</source>
        <translation>Dopasuj do okna</translation>
    </message>
    <message>
        <source>view.firstPage</source>
        <translation>Pierwsza strona</translation>
    </message>
    <message>
        <source>view.previousPage</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>view.nextPage</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>view.lastPage</source>
        <translation>Ostatnia strona</translation>
    </message>
    <message>
        <source>view.speak</source>
        <translation>Czytaj na głos</translation>
    </message>
    <message>
        <source>view.pauseSpeaking</source>
        <translation>Wstrzymaj czytanie</translation>
    </message>
    <message>
        <source>view.resumeSpeaking</source>
        <translation>Wznów czytanie</translation>
    </message>
    <message>
        <source>view.stopSpeaking</source>
        <translation>Zatrzymaj czytanie</translation>
    </message>
    <message>
        <source>batch.menuItem</source>
        <translation>Przetwarzanie wsadowe…</translation>
    </message>
    <message>
        <source>certSign.menuItem</source>
        <translation>Podpisz certyfikatem…</translation>
    </message>
    <message>
        <source>tab.next</source>
        <translation>Następna karta</translation>
    </message>
    <message>
        <source>tab.previous</source>
        <translation>Poprzednia karta</translation>
    </message>
    <message>
        <source>about.menuTitle</source>
        <translation>O programie Tessary</translation>
    </message>
    <message>
        <source>quit.batchRunning.title</source>
        <translation>Trwa przetwarzanie wsadowe</translation>
    </message>
    <message>
        <source>quit.batchRunning.message</source>
        <translation>Jeśli zakończysz teraz, pozostałe pliki nie zostaną przetworzone.</translation>
    </message>
    <message>
        <source>quit.batchRunning.quit</source>
        <translation>Zakończ mimo to</translation>
    </message>
    <message>
        <source>menu.tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
</context>
</TS>
