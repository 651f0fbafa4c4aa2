<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>service.noPdf</source>
        <translation>Zaznaczenie nie zawiera żadnego pliku PDF.</translation>
    </message>
    <message>
        <source>service.needTwo</source>
        <translation>Zaznacz co najmniej dwa pliki PDF do scalenia.</translation>
    </message>
    <message>
        <source>service.merge.unreadable</source>
        <translation>Nie udało się odczytać tych plików: %1</translation>
    </message>
    <message>
        <source>service.merge.filename</source>
        <translation>Scalony.pdf</translation>
    </message>
    <message>
        <source>service.suffix.images</source>
        <translation>-obrazy</translation>
    </message>
    <message>
        <source>service.readError</source>
        <translation>Nie udało się odczytać pliku.</translation>
    </message>
    <message>
        <source>service.error.title</source>
        <translation>Nie udało się przetworzyć niektórych plików</translation>
    </message>
    <message>
        <source>service.compress.doneTitle</source>
        <translation>Kompresuj PDF</translation>
    </message>
    <message>
        <source>service.extractText.doneTitle</source>
        <translation>Wyodrębnij tekst</translation>
    </message>
    <message>
        <source>service.pdfToImages.doneTitle</source>
        <translation>PDF na obrazy</translation>
    </message>
    <message>
        <source>service.merge.doneTitle</source>
        <translation>Scal pliki PDF</translation>
    </message>
    <message>
        <source>service.unreachable</source>
        <translation>Nie udało się połączyć z programem Tessary, aby przekazać żądanie: %1</translation>
    </message>
</context>
</TS>
