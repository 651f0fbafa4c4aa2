<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imagesToPdf.mode.picker</source>
        <translation>Użycie obrazów</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.append</source>
        <translation>Do bieżącego</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.newDocument</source>
        <translation>Nowy dokument</translation>
    </message>
    <message>
        <source>imagesToPdf.action.append</source>
        <translation>Dodaj obrazy do PDF…</translation>
    </message>
    <message>
        <source>imagesToPdf.action.new</source>
        <translation>Utwórz PDF z obrazów…</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.append</source>
        <translation>Wybierz obrazy JPEG lub PNG: zostaną dodane jako strony na końcu tego dokumentu.</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.new</source>
        <translation>Wybierz obrazy JPEG lub PNG: powstanie nowy dokument z jedną stroną na obraz.</translation>
    </message>
    <message>
        <source>pdfToImages.resolutionStepper</source>
        <translation>Rozdzielczość: %1 dpi</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Se te pedirá elegir una carpeta de destino.</source>
        <translation>Pojawi się prośba o wybranie folderu docelowego.</translation>
    </message>
    <message>
        <source>Exportar imágenes…</source>
        <translation>Eksportuj obrazy…</translation>
    </message>
    <message>
        <source>Renderizando…</source>
        <translation>Renderowanie…</translation>
    </message>
    <message>
        <source>Extraer texto</source>
        <translation>Wyodrębnij tekst</translation>
    </message>
    <message>
        <source>Extrayendo…</source>
        <translation>Wyodrębnianie…</translation>
    </message>
    <message>
        <source>Guardar como .txt…</source>
        <translation>Zapisz jako .txt…</translation>
    </message>
    <message>
        <source>extractText.resultLabel</source>
        <translation>Wyodrębniony tekst</translation>
    </message>
    <message>
        <source>splitBySize.maxSize</source>
        <translation>Maksymalny rozmiar części: %1 MB</translation>
    </message>
    <message>
        <source>splitBySize.maxSizeHint</source>
        <translation>Każda część obejmuje kolejne strony i nie przekracza tego rozmiaru. Strona, która sama go przekracza, trafia do osobnej części.</translation>
    </message>
    <message>
        <source>splitBySize.keepsOriginal</source>
        <translation>Otwarty dokument się nie zmienia: części są zapisywane jako nowe pliki.</translation>
    </message>
    <message>
        <source>splitBySize.calculate</source>
        <translation>Oblicz części</translation>
    </message>
    <message>
        <source>splitBySize.calculating</source>
        <translation>Obliczanie…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.save</source>
        <translation>
            <numerusform>Zapisz %1 część…</numerusform>
            <numerusform>Zapisz %1 części…</numerusform>
            <numerusform>Zapisz %1 części…</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.saving</source>
        <translation>Zapisywanie części…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary</source>
        <translation>
            <numerusform>%1 część · %2</numerusform>
            <numerusform>%1 części · %2</numerusform>
            <numerusform>%1 części · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary/%2</source>
        <translation>
            <numerusform>łącznie %2 strona</numerusform>
            <numerusform>łącznie %2 strony</numerusform>
            <numerusform>łącznie %2 stron</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.limitLine</source>
        <translation>Limit na część: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedWarning</source>
        <translation>Strony, które same przekraczają limit: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedHint</source>
        <translation>Te strony trafiają do osobnych części większych niż limit. Wcześniejsze skompresowanie dokumentu może je zmniejszyć.</translation>
    </message>
    <message>
        <source>splitBySize.partSingle</source>
        <translation>Strona %1</translation>
    </message>
    <message>
        <source>splitBySize.partRange</source>
        <translation>Strony %1–%2</translation>
    </message>
    <message>
        <source>splitBySize.partsList</source>
        <translation>Części</translation>
    </message>
    <message>
        <source>pdfToImages.savedInFolder</source>
        <translation>Obrazy zostaną zapisane w folderze „%1”.</translation>
    </message>
</context>
</TS>
