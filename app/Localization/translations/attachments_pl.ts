<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message numerus="yes">
        <source>attachments.foundLegend</source>
        <translation>
            <numerusform>%1 załącznik</numerusform>
            <numerusform>%1 załączniki</numerusform>
            <numerusform>%1 załączników</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.notEncryptedWarning</source>
        <translation>Załączniki nie są zaszyfrowane: każdy, kto otworzy plik PDF, może je wyodrębnić.</translation>
    </message>
    <message>
        <source>attachments.none</source>
        <translation>Ten plik PDF nie ma załączników.</translation>
    </message>
    <message>
        <source>attachments.extract</source>
        <translation>Wyodrębnij</translation>
    </message>
    <message>
        <source>attachments.extractNamed</source>
        <translation>Wyodrębnij „%1”</translation>
    </message>
    <message>
        <source>attachments.sourceNames</source>
        <translation>Załącznik dokumentu</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotation</source>
        <translation>Adnotacja</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotationPage</source>
        <translation>Adnotacja na stronie %1</translation>
    </message>
    <message>
        <source>attachments.attachedAs</source>
        <translation>Dołączono jako: %1</translation>
    </message>
    <message numerus="yes">
        <source>attachments.keptCount</source>
        <translation>
            <numerusform>Zachowano %1 istniejący załącznik</numerusform>
            <numerusform>Zachowano %1 istniejące załączniki</numerusform>
            <numerusform>Zachowano %1 istniejących załączników</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removedList</source>
        <translation>Usunięto: %1</translation>
    </message>
    <message>
        <source>attachments.removedBytes</source>
        <translation>Plik jest mniejszy o %1.</translation>
    </message>
    <message>
        <source>attachments.grewBytes</source>
        <translation>Po przepisaniu plik urósł o %1.</translation>
    </message>
    <message>
        <source>attachments.nothingRemoved</source>
        <translation>Nic nie usunięto: żadna nazwa nie pasowała do załącznika.</translation>
    </message>
    <message>
        <source>attachments.notFound</source>
        <translation>Nie znaleziono: %1</translation>
    </message>
    <message>
        <source>attachments.add</source>
        <translation>Dołącz pliki…</translation>
    </message>
    <message>
        <source>attachments.adding</source>
        <translation>Dołączanie…</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removeSelected</source>
        <translation>
            <numerusform>Usuń %1 zaznaczony</numerusform>
            <numerusform>Usuń %1 zaznaczone</numerusform>
            <numerusform>Usuń %1 zaznaczonych</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removing</source>
        <translation>Usuwanie…</translation>
    </message>
    <message>
        <source>attachments.limitsHint</source>
        <translation>Do 20 plików i łącznie 52,4 MB naraz.</translation>
    </message>
    <message>
        <source>attachments.keyboardHint</source>
        <translation>Spacja zaznacza załącznik, Enter go wyodrębnia.</translation>
    </message>
</context>
</TS>
