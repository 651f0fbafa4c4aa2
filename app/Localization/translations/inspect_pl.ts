<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>pdfInfo.inspect</source>
        <translation>Sprawdź PDF</translation>
    </message>
    <message>
        <source>pdfInfo.inspecting</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message>
        <source>pdfInfo.version</source>
        <translation>Wersja PDF</translation>
    </message>
    <message>
        <source>pdfInfo.pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>pdfInfo.fileSize</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>pdfInfo.pageSize</source>
        <translation>Rozmiar strony</translation>
    </message>
    <message>
        <source>pdfInfo.encrypted</source>
        <translation>Chroniony hasłem</translation>
    </message>
    <message>
        <source>pdfInfo.formFields</source>
        <translation>Pola formularza: %1</translation>
    </message>
    <message>
        <source>pdfInfo.annotations</source>
        <translation>Adnotacje: %1</translation>
    </message>
    <message>
        <source>pdfInfo.attachments</source>
        <translation>Załączniki (%1)</translation>
    </message>
    <message>
        <source>pdfInfo.xmp</source>
        <translation>Metadane XMP</translation>
    </message>
    <message>
        <source>pdfInfo.activeContentWarning</source>
        <translation>Zawiera JavaScript lub akcję automatyczną</translation>
    </message>
    <message>
        <source>pdfInfo.noMetadata</source>
        <translation>Brak metadanych informacji o dokumencie.</translation>
    </message>
    <message>
        <source>pdfInfo.metadataCaption</source>
        <translation>Informacje o dokumencie</translation>
    </message>
    <message>
        <source>pdfInfo.fieldTitle</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>pdfInfo.fieldAuthor</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>pdfInfo.fieldSubject</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>pdfInfo.fieldKeywords</source>
        <translation>Słowa kluczowe</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreator</source>
        <translation>Aplikacja źródłowa</translation>
    </message>
    <message>
        <source>pdfInfo.fieldProducer</source>
        <translation>Producent PDF</translation>
    </message>
    <message>
        <source>pdfInfo.fieldDates</source>
        <translation>Daty utworzenia i modyfikacji</translation>
    </message>
    <message>
        <source>pdfInfo.fieldCreated</source>
        <translation>Utworzono</translation>
    </message>
    <message>
        <source>pdfInfo.fieldModified</source>
        <translation>Zmodyfikowano</translation>
    </message>
    <message>
        <source>pdfInfo.stripLegend</source>
        <translation>Metadane do usunięcia</translation>
    </message>
    <message>
        <source>pdfInfo.annotationAuthors</source>
        <translation>Autorzy adnotacji</translation>
    </message>
    <message>
        <source>pdfInfo.cta</source>
        <translation>Usuń metadane</translation>
    </message>
    <message>
        <source>pdfInfo.stripping</source>
        <translation>Usuwanie metadanych…</translation>
    </message>
    <message>
        <source>pdfInfo.stripHint</source>
        <translation>Strony się nie zmieniają. Cofnij przywraca metadane.</translation>
    </message>
    <message>
        <source>sanitize.inspect</source>
        <translation>Sprawdź aktywną zawartość</translation>
    </message>
    <message>
        <source>sanitize.inspecting</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message>
        <source>sanitize.clean</source>
        <translation>Brak aktywnej zawartości: dokument jest czysty.</translation>
    </message>
    <message>
        <source>sanitize.foundLegend</source>
        <translation>Znaleziono</translation>
    </message>
    <message>
        <source>sanitize.javaScript</source>
        <translation>Akcje JavaScript: %1</translation>
    </message>
    <message>
        <source>sanitize.openAction</source>
        <translation>Akcje przy otwarciu: %1</translation>
    </message>
    <message>
        <source>sanitize.pageActions</source>
        <translation>Akcje stron: %1</translation>
    </message>
    <message>
        <source>sanitize.annotationActions</source>
        <translation>Akcje adnotacji i pól: %1</translation>
    </message>
    <message>
        <source>sanitize.launch</source>
        <translation>Akcje uruchamiające programy: %1</translation>
    </message>
    <message>
        <source>sanitize.submit</source>
        <translation>Wysyłki formularza: %1</translation>
    </message>
    <message>
        <source>sanitize.xfa</source>
        <translation>Formularze XFA: %1</translation>
    </message>
    <message>
        <source>sanitize.other</source>
        <translation>Inne akcje: %1</translation>
    </message>
    <message>
        <source>sanitize.embeddedFiles</source>
        <translation>Osadzone pliki: %1</translation>
    </message>
    <message>
        <source>sanitize.keepAttachments</source>
        <translation>Zachowaj osadzone pliki</translation>
    </message>
    <message>
        <source>sanitize.attachmentsWarning</source>
        <translation>Osadzony plik może zawierać wszystko, także programy. Zachowaj je tylko, jeśli ufasz ich źródłu.</translation>
    </message>
    <message>
        <source>sanitize.cta</source>
        <translation>Usuń aktywną zawartość</translation>
    </message>
    <message>
        <source>sanitize.cleaning</source>
        <translation>Czyszczenie…</translation>
    </message>
    <message>
        <source>sanitize.hint</source>
        <translation>Skrypty i akcje zostaną usunięte; zawartość stron pozostanie. Cofnij przywraca wszystko.</translation>
    </message>
    <message>
        <source>removeAnnotations.inspect</source>
        <translation>Policz adnotacje</translation>
    </message>
    <message>
        <source>removeAnnotations.inspecting</source>
        <translation>Liczenie…</translation>
    </message>
    <message>
        <source>removeAnnotations.none</source>
        <translation>Brak adnotacji do usunięcia.</translation>
    </message>
    <message>
        <source>removeAnnotations.legend</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>removeAnnotations.comments</source>
        <translation>Komentarze i notatki (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.marks</source>
        <translation>Wyróżnienia i oznaczenia (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.stamps</source>
        <translation>Pieczątki (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.links</source>
        <translation>Łącza (%1)</translation>
    </message>
    <message>
        <source>removeAnnotations.linksWarning</source>
        <translation>Łącza na stronach przestaną działać, także te w spisie treści.</translation>
    </message>
    <message>
        <source>removeAnnotations.cta</source>
        <translation>Usuń adnotacje</translation>
    </message>
    <message>
        <source>removeAnnotations.removing</source>
        <translation>Usuwanie adnotacji…</translation>
    </message>
    <message>
        <source>removeAnnotations.widgets</source>
        <translation>Pola formularza, które pozostają: %1</translation>
    </message>
    <message>
        <source>removeAnnotations.other</source>
        <translation>Inne adnotacje, które pozostają: %1</translation>
    </message>
</context>
</TS>
