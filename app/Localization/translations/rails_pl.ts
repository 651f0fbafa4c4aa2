<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Abrir un PDF</source>
        <translation>Otwórz plik PDF</translation>
    </message>
    <message>
        <source>Aplicar orden</source>
        <translation>Zastosuj kolejność</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Deshacer el último cambio</source>
        <translation>Cofnij ostatnią zmianę</translation>
    </message>
    <message numerus="yes">
        <source>doc.selection.count</source>
        <translation>
            <numerusform>%1 strona zaznaczona</numerusform>
            <numerusform>%1 strony zaznaczone</numerusform>
            <numerusform>%1 stron zaznaczonych</numerusform>
        </translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>outline.empty</source>
        <translation>Ten dokument nie ma konspektu.</translation>
    </message>
    <message>
        <source>page.indicator</source>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>Quitar selección</source>
        <translation>Wyczyść zaznaczenie</translation>
    </message>
    <message>
        <source>rail.mode</source>
        <translation>Zawartość paska bocznego</translation>
    </message>
    <message>
        <source>rail.moved</source>
        <translation>Strona %1 przeniesiona na pozycję %2</translation>
    </message>
    <message>
        <source>rail.moveDown</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>rail.moveToEnd</source>
        <translation>Przenieś na koniec</translation>
    </message>
    <message>
        <source>rail.moveToStart</source>
        <translation>Przenieś na początek</translation>
    </message>
    <message>
        <source>rail.moveUp</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>rail.outline</source>
        <translation>Konspekt</translation>
    </message>
    <message>
        <source>rail.pageLabel</source>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>rail.thumbnails</source>
        <translation>Miniatury</translation>
    </message>
    <message>
        <source>tab.a11y.active</source>
        <translation>Aktywna karta</translation>
    </message>
    <message>
        <source>tab.a11y.modified</source>
        <translation>Niezapisane zmiany</translation>
    </message>
    <message>
        <source>tab.all</source>
        <translation>Wszystkie karty</translation>
    </message>
    <message>
        <source>tab.list</source>
        <translation>Otwarte dokumenty</translation>
    </message>
    <message>
        <source>tab.close</source>
        <translation>Zamknij kartę</translation>
    </message>
    <message>
        <source>tab.close.named</source>
        <translation>Zamknij %1</translation>
    </message>
    <message>
        <source>tab.new</source>
        <translation>Nowa karta</translation>
    </message>
    <message>
        <source>tab.tearOff</source>
        <translation>Przenieś do nowego okna</translation>
    </message>
    <message>
        <source>view.goToPage</source>
        <translation>Przejdź do strony</translation>
    </message>
    <message>
        <source>view.zoomField.hint</source>
        <translation>Powiększenie w procentach: wpisz wartość i naciśnij Enter</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>Wróć do startu</translation>
    </message>
    <message>
        <source>rail.pageList</source>
        <translation>Miniatury stron</translation>
    </message>
</context>
</TS>
