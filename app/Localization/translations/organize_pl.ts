<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Añadir PDF(s)…</source>
        <translation>Dodaj pliki PDF…</translation>
    </message>
    <message>
        <source>Abre un selector de ficheros y los une al documento abierto (o crea uno nuevo si no hay ninguno).</source>
        <translation>Otwiera okno wyboru plików i scala je z otwartym dokumentem (lub tworzy nowy, jeśli żaden nie jest otwarty).</translation>
    </message>
    <message>
        <source>Extraer páginas seleccionadas</source>
        <translation>Wyodrębnij zaznaczone strony</translation>
    </message>
    <message>
        <source>Exporta las páginas marcadas en el rail de miniaturas a un PDF nuevo.</source>
        <translation>Eksportuje strony zaznaczone na pasku miniatur do nowego pliku PDF.</translation>
    </message>
    <message>
        <source>Borrar páginas seleccionadas</source>
        <translation>Usuń zaznaczone strony</translation>
    </message>
    <message>
        <source>Elimina del documento abierto las páginas marcadas en el rail de miniaturas.</source>
        <translation>Usuwa z otwartego dokumentu strony zaznaczone na pasku miniatur.</translation>
    </message>
    <message>
        <source>reorder.dragHint</source>
        <translation>Przeciągaj miniatury na pasku bocznym, aby zmienić kolejność stron.</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>bookmarks.removeEntry</source>
        <translation>Usuń zakładkę</translation>
    </message>
    <message>
        <source>+ Añadir marcador</source>
        <translation>+ Dodaj zakładkę</translation>
    </message>
    <message numerus="yes">
        <source>bookmarks.invalidPages</source>
        <translation>
            <numerusform>%1 zakładka ma nieprawidłową stronę lub nie ma tytułu.</numerusform>
            <numerusform>%1 zakładki mają nieprawidłową stronę lub nie mają tytułu.</numerusform>
            <numerusform>%1 zakładek ma nieprawidłową stronę lub nie ma tytułu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Añadir marcadores</source>
        <translation>Dodaj zakładki</translation>
    </message>
    <message>
        <source>Añadiendo…</source>
        <translation>Dodawanie…</translation>
    </message>
    <message>
        <source>Capítulo 1</source>
        <translation>Rozdział 1</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Nowa</translation>
    </message>
</context>
</TS>
