<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imageConvert.pickTitle</source>
        <translation>Wybierz obraz</translation>
    </message>
    <message>
        <source>imageConvert.dropSubtitle</source>
        <translation>PNG, JPEG, WebP lub SVG</translation>
    </message>
    <message>
        <source>Seleccionar archivo</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>imageConvert.formatPng</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>imageConvert.formatJpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>imageConvert.formatWebp</source>
        <translation>WebP</translation>
    </message>
    <message>
        <source>imageConvert.formatSvg</source>
        <translation>SVG</translation>
    </message>
    <message>
        <source>imageConvert.formatUnknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>imageConvert.unsupported</source>
        <translation>Ten plik nie jest obrazem PNG, JPEG, WebP ani SVG, który można przekonwertować.</translation>
    </message>
    <message>
        <source>imageConvert.detected</source>
        <translation>Wykryto: %1 · %2</translation>
    </message>
    <message>
        <source>imageConvert.sameFormatNote</source>
        <translation>Obraz jest już w tym formacie: zostanie zakodowany ponownie.</translation>
    </message>
    <message>
        <source>imageConvert.target</source>
        <translation>Konwertuj na</translation>
    </message>
    <message>
        <source>imageConvert.qualityLabel</source>
        <translation>Jakość: %1</translation>
    </message>
    <message>
        <source>imageConvert.losslessNote</source>
        <translation>Bezstratnie: wszystkie piksele zostają zachowane.</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleLabel</source>
        <translation>Skala: %1×</translation>
    </message>
    <message>
        <source>imageConvert.svgScaleHint</source>
        <translation>Rysunek jest rasteryzowany w rozmiarze pomnożonym przez skalę.</translation>
    </message>
    <message>
        <source>imageConvert.jpegAlphaWarning</source>
        <translation>JPEG nie obsługuje przezroczystości: przezroczyste obszary staną się białe.</translation>
    </message>
    <message>
        <source>imageConvert.cta</source>
        <translation>Konwertuj obraz</translation>
    </message>
    <message>
        <source>imageConvert.converting</source>
        <translation>Konwertowanie…</translation>
    </message>
    <message>
        <source>imageConvert.success</source>
        <translation>Zapisano %1 (%2).</translation>
    </message>
    <message>
        <source>imageConvert.notAboutThisPdf</source>
        <translation>Konwersja obrazów nie korzysta z tego PDF: otwiera się we własnym oknie.</translation>
    </message>
    <message>
        <source>imageConvert.openWindow</source>
        <translation>Otwórz okno</translation>
    </message>
    <message>
        <source>imageConvert.wouldReplaceSource</source>
        <translation>Nie zapisano: wynik zastąpiłby oryginalny obraz. Wybierz inną nazwę.</translation>
    </message>
</context>
</TS>
