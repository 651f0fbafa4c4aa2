<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Amarillo</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>annotate.selected.hint</source>
        <translation>Zaznaczono adnotację: przeciągnij, aby przenieść, lub naciśnij Delete, aby usunąć.</translation>
    </message>
    <message>
        <source>Anotación eliminada.</source>
        <translation>Usunięto adnotację.</translation>
    </message>
    <message>
        <source>Anotación movida.</source>
        <translation>Przeniesiono adnotację.</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Dibujar</source>
        <translation>Rysuj</translation>
    </message>
    <message>
        <source>Hecho</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>link.open.confirm</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>link.open.message</source>
        <translation>%1 zostanie otwarty w domyślnej aplikacji.</translation>
    </message>
    <message>
        <source>link.open.title</source>
        <translation>Otworzyć łącze?</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Nueva nota</source>
        <translation>Nowa notatka</translation>
    </message>
    <message>
        <source>Resaltar</source>
        <translation>Wyróżnij</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Rosa</source>
        <translation>Różowy</translation>
    </message>
    <message>
        <source>Salir del modo anotación</source>
        <translation>Zakończ tryb adnotacji</translation>
    </message>
    <message>
        <source>search.counter</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>search.findNext</source>
        <translation>Następne wystąpienie</translation>
    </message>
    <message>
        <source>search.findPrevious</source>
        <translation>Poprzednie wystąpienie</translation>
    </message>
    <message>
        <source>search.noResults</source>
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>search.placeholder</source>
        <translation>Szukaj w dokumencie</translation>
    </message>
    <message>
        <source>Subrayar</source>
        <translation>Podkreśl</translation>
    </message>
    <message>
        <source>Tachar</source>
        <translation>Przekreśl</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>viewer.pagesArea</source>
        <translation>Strony dokumentu</translation>
    </message>
    <message numerus="yes">
        <source>search.searching</source>
        <translation>
            <numerusform>Wyszukiwanie… znaleziono: %1</numerusform>
            <numerusform>Wyszukiwanie… znaleziono: %1</numerusform>
            <numerusform>Wyszukiwanie… znaleziono: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>viewer.pageUndrawable</source>
        <translation>Tej strony nie można wyświetlić: jej narysowanie wymagałoby więcej pamięci, niż wolno zająć jednej stronie.</translation>
    </message>
</context>
</TS>
