<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Anotación editada.</source>
        <translation>Zmieniono adnotację.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation>załącznik</translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>Dodano rysunek.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>Edytuj notatkę</translation>
    </message>
    <message>
        <source>engine.error.encrypted</source>
        <translation>Plik PDF jest zaszyfrowany. Otwórz go, podając hasło, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>engine.error.internal</source>
        <translation>Błąd wewnętrzny silnika PDF.</translation>
    </message>
    <message>
        <source>engine.error.invalidArgument</source>
        <translation>Opcje operacji są nieprawidłowe.</translation>
    </message>
    <message>
        <source>engine.error.limit</source>
        <translation>Plik PDF przekracza limity rozmiaru lub złożoności, które można przetworzyć.</translation>
    </message>
    <message>
        <source>engine.error.parse</source>
        <translation>Nie można odczytać pliku PDF: plik jest uszkodzony lub nie jest plikiem PDF.</translation>
    </message>
    <message>
        <source>engine.error.wrongPassword</source>
        <translation>Hasło jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>engine.error.write</source>
        <translation>Nie można utworzyć wynikowego pliku PDF.</translation>
    </message>
    <message>
        <source>Escribe el texto…</source>
        <translation>Wpisz tekst…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>Wpisz notatkę…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>Dodano notatkę.</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>Zastosowano wyróżnienie.</translation>
    </message>
    <message>
        <source>save.failed</source>
        <translation>Nie można zapisać „%1”.</translation>
    </message>
    <message numerus="yes">
        <source>search.matchCount</source>
        <translation>
            <numerusform>%1 dopasowanie</numerusform>
            <numerusform>%1 dopasowania</numerusform>
            <numerusform>%1 dopasowań</numerusform>
        </translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cabecera/pie aplicados.</source>
        <translation>Zastosowano nagłówek i stopkę.</translation>
    </message>
    <message>
        <source>Marca de agua aplicada.</source>
        <translation>Zastosowano znak wodny.</translation>
    </message>
    <message>
        <source>Marcadores añadidos.</source>
        <translation>Dodano zakładki.</translation>
    </message>
    <message>
        <source>No se pudo abrir el PDF.</source>
        <translation>Nie można otworzyć pliku PDF.</translation>
    </message>
    <message>
        <source>No se pudo recargar el documento tras aplicar el cambio.</source>
        <translation>Nie można ponownie wczytać dokumentu po wprowadzeniu zmiany.</translation>
    </message>
    <message>
        <source>Numeración de páginas aplicada.</source>
        <translation>Zastosowano numerację stron.</translation>
    </message>
    <message>
        <source>Orden de páginas aplicado.</source>
        <translation>Zastosowano kolejność stron.</translation>
    </message>
    <message>
        <source>PDF añadido/unido.</source>
        <translation>Dodano i scalono plik PDF.</translation>
    </message>
    <message>
        <source>PDF creado a partir de las imágenes.</source>
        <translation>Utworzono plik PDF z obrazów.</translation>
    </message>
    <message>
        <source>PDF desbloqueado.</source>
        <translation>Odblokowano plik PDF.</translation>
    </message>
    <message>
        <source>PDF protegido con contraseña.</source>
        <translation>Zabezpieczono plik PDF hasłem.</translation>
    </message>
    <message>
        <source>Páginas eliminadas.</source>
        <translation>Usunięto strony.</translation>
    </message>
    <message>
        <source>Recorte aplicado.</source>
        <translation>Zastosowano przycięcie.</translation>
    </message>
    <message>
        <source>Rotación aplicada.</source>
        <translation>Zastosowano obrót.</translation>
    </message>
    <message>
        <source>Sin título</source>
        <translation>Bez tytułu</translation>
    </message>
    <message numerus="yes">
        <source>attachments.added</source>
        <translation>
            <numerusform>Dodano %1 załącznik.</numerusform>
            <numerusform>Dodano %1 załączniki.</numerusform>
            <numerusform>Dodano %1 załączników.</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.extracted</source>
        <translation>Zapisano załącznik jako „%1”.</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removed</source>
        <translation>
            <numerusform>Usunięto %1 załącznik.</numerusform>
            <numerusform>Usunięto %1 załączniki.</numerusform>
            <numerusform>Usunięto %1 załączników.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.compress.alreadyOptimal</source>
        <translation>Plik PDF był już zoptymalizowany; nie wprowadzono zmian.</translation>
    </message>
    <message>
        <source>doc.compress.success</source>
        <translation>Skompresowano plik PDF: z %1 do %2.</translation>
    </message>
    <message numerus="yes">
        <source>doc.compress.success/%2</source>
        <translation>
            <numerusform>%2 bajta</numerusform>
            <numerusform>%2 bajtów</numerusform>
            <numerusform>%2 bajtów</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.encrypted.removeButton</source>
        <translation>Usuń zabezpieczenie</translation>
    </message>
    <message>
        <source>doc.encrypted.removeMessage</source>
        <translation>To narzędzie nie może działać na zaszyfrowanym pliku PDF. Hasło otwierania zostanie usunięte (jako krok, który można cofnąć), a następnie zostanie zastosowane narzędzie.</translation>
    </message>
    <message>
        <source>doc.encrypted.removeTitle</source>
        <translation>Usunąć zabezpieczenie pliku PDF?</translation>
    </message>
    <message>
        <source>doc.extract.success</source>
        <translation>Wyodrębniono strony do „%1”.</translation>
    </message>
    <message numerus="yes">
        <source>doc.extractText.success</source>
        <translation>
            <numerusform>Wyodrębniono tekst: %1 znak.</numerusform>
            <numerusform>Wyodrębniono tekst: %1 znaki.</numerusform>
            <numerusform>Wyodrębniono tekst: %1 znaków.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.pdfToImages.pagesMissing</source>
        <translation>Silnik nie zwrócił wszystkich żądanych stron; eksport jest niepełny.</translation>
    </message>
    <message numerus="yes">
        <source>doc.pdfToImages.success</source>
        <translation>
            <numerusform>Wyeksportowano %1 stronę jako obraz do „%2”.</numerusform>
            <numerusform>Wyeksportowano %1 strony jako obrazy do „%2”.</numerusform>
            <numerusform>Wyeksportowano %1 stron jako obrazy do „%2”.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.save.noData</source>
        <translation>Nie ma nic do zapisania.</translation>
    </message>
    <message>
        <source>doc.save.success</source>
        <translation>Zapisano „%1”.</translation>
    </message>
    <message>
        <source>doc.staleResult</source>
        <translation>Dokument zmienił się podczas przetwarzania; wynik nie został zastosowany. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>doc.stripMetadata.success</source>
        <translation>Usunięto metadane.</translation>
    </message>
    <message>
        <source>file.documentBase</source>
        <translation>dokument</translation>
    </message>
    <message numerus="yes">
        <source>flatten.partial</source>
        <translation>
            <numerusform>Spłaszczono; %1 pole nie mogło zostać spłaszczone i pozostało bez zmian.</numerusform>
            <numerusform>Spłaszczono; %1 pola nie mogły zostać spłaszczone i pozostały bez zmian.</numerusform>
            <numerusform>Spłaszczono; %1 pól nie mogło zostać spłaszczonych i pozostało bez zmian.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success</source>
        <translation>
            <numerusform>Spłaszczono %1 pole formularza i %2.</numerusform>
            <numerusform>Spłaszczono %1 pola formularza i %2.</numerusform>
            <numerusform>Spłaszczono %1 pól formularza i %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success/%2</source>
        <translation>
            <numerusform>%2 adnotację</numerusform>
            <numerusform>%2 adnotacje</numerusform>
            <numerusform>%2 adnotacji</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.go</source>
        <translation>Przejdź</translation>
    </message>
    <message numerus="yes">
        <source>goto.message</source>
        <translation>
            <numerusform>Wpisz numer strony od 1 do %1.</numerusform>
            <numerusform>Wpisz numer strony od 1 do %1.</numerusform>
            <numerusform>Wpisz numer strony od 1 do %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.title</source>
        <translation>Przejdź do strony</translation>
    </message>
    <message numerus="yes">
        <source>images.appended.success</source>
        <translation>
            <numerusform>Dodano %1 obraz jako stronę.</numerusform>
            <numerusform>Dodano %1 obrazy jako strony.</numerusform>
            <numerusform>Dodano %1 obrazów jako strony.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success</source>
        <translation>
            <numerusform>Umieszczono %1 stronę na %2.</numerusform>
            <numerusform>Umieszczono %1 strony na %2.</numerusform>
            <numerusform>Umieszczono %1 stron na %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success/%2</source>
        <translation>
            <numerusform>%2 arkuszu</numerusform>
            <numerusform>%2 arkuszach</numerusform>
            <numerusform>%2 arkuszach</numerusform>
        </translation>
    </message>
    <message>
        <source>output.chooseFolder</source>
        <translation>Wybierz folder docelowy</translation>
    </message>
    <message numerus="yes">
        <source>overlay.success</source>
        <translation>
            <numerusform>Zastosowano nakładkę na %1 stronie.</numerusform>
            <numerusform>Zastosowano nakładkę na %1 stronach.</numerusform>
            <numerusform>Zastosowano nakładkę na %1 stronach.</numerusform>
        </translation>
    </message>
    <message>
        <source>password.message</source>
        <translation>Ten plik PDF jest chroniony. Wpisz hasło, aby go otworzyć.</translation>
    </message>
    <message>
        <source>password.placeholder</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>password.title</source>
        <translation>Plik PDF chroniony hasłem</translation>
    </message>
    <message>
        <source>password.unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>password.wrong</source>
        <translation>Hasło jest nieprawidłowe. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>removeAnnotations.success</source>
        <translation>Usunięto adnotacje.</translation>
    </message>
    <message>
        <source>sanitize.success</source>
        <translation>Usunięto aktywną zawartość.</translation>
    </message>
    <message>
        <source>scalePages.alreadyUniform</source>
        <translation>Wszystkie strony miały już ten rozmiar; nic nie zmieniono.</translation>
    </message>
    <message>
        <source>scalePages.success</source>
        <translation>Przeskalowano strony.</translation>
    </message>
    <message>
        <source>sign.success</source>
        <translation>Umieszczono podpis na stronie %1.</translation>
    </message>
    <message>
        <source>speak.noText</source>
        <translation>Brak tekstu do przeczytania.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>Czytanie na głos.</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.saved</source>
        <translation>
            <numerusform>Zapisano %1 część w „%2”.</numerusform>
            <numerusform>Zapisano %1 części w „%2”.</numerusform>
            <numerusform>Zapisano %1 części w „%2”.</numerusform>
        </translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>Zastosowano podkreślenie.</translation>
    </message>
    <message>
        <source>suffix.extractedPages</source>
        <translation>-strony</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>Zastosowano przekreślenie.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>Dodano tekst.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>Dowolny tekst</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>unsaved.alert.dontSave</source>
        <translation>Nie zapisuj</translation>
    </message>
    <message>
        <source>unsaved.alert.message</source>
        <translation>Jeśli ich nie zapiszesz, zmiany zostaną utracone.</translation>
    </message>
    <message>
        <source>unsaved.alert.newWindow</source>
        <translation>Otwórz w nowym oknie</translation>
    </message>
    <message>
        <source>unsaved.alert.save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>unsaved.alert.saveAs</source>
        <translation>Zapisz jako…</translation>
    </message>
    <message>
        <source>unsaved.alert.title</source>
        <translation>Zapisać zmiany w „%1”?</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>output.folderPanel.title</source>
        <translation>Folder docelowy</translation>
    </message>
    <message>
        <source>save.fixedFolderUnavailable</source>
        <translation>Stały folder docelowy jest niedostępny. Wybierz, gdzie zapisać plik.</translation>
    </message>
    <message>
        <source>category.organize</source>
        <translation>Porządkowanie</translation>
    </message>
    <message>
        <source>category.convert</source>
        <translation>Konwersja</translation>
    </message>
    <message>
        <source>category.edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>category.secure</source>
        <translation>Bezpieczeństwo</translation>
    </message>
    <message>
        <source>tool.merge.title</source>
        <translation>Połącz PDF</translation>
    </message>
    <message>
        <source>tool.merge.subtitle</source>
        <translation>Łączy kilka plików PDF w jeden dokument.</translation>
    </message>
    <message>
        <source>tool.split.title</source>
        <translation>Podziel</translation>
    </message>
    <message>
        <source>tool.split.subtitle</source>
        <translation>Rozdziela strony lub zakresy na nowe dokumenty.</translation>
    </message>
    <message>
        <source>tool.rotate.title</source>
        <translation>Obróć strony</translation>
    </message>
    <message>
        <source>tool.rotate.subtitle</source>
        <translation>Obraca wybrane strony o wielokrotność 90 stopni.</translation>
    </message>
    <message>
        <source>tool.reorder.title</source>
        <translation>Zmień kolejność stron</translation>
    </message>
    <message>
        <source>tool.reorder.subtitle</source>
        <translation>Zmienia kolejność stron.</translation>
    </message>
    <message>
        <source>tool.crop.title</source>
        <translation>Przytnij</translation>
    </message>
    <message>
        <source>tool.crop.subtitle</source>
        <translation>Przycina marginesy stron.</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.title</source>
        <translation>Obrazy do PDF</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.subtitle</source>
        <translation>Zbiera obrazy w jeden dokument PDF.</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.title</source>
        <translation>PDF do obrazów</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.subtitle</source>
        <translation>Eksportuje każdą stronę jako obraz PNG lub JPEG.</translation>
    </message>
    <message>
        <source>tool.extract-text.title</source>
        <translation>Wyodrębnij tekst</translation>
    </message>
    <message>
        <source>tool.extract-text.subtitle</source>
        <translation>Zapisuje tekst dokumentu jako zwykły tekst.</translation>
    </message>
    <message>
        <source>tool.page-numbers.title</source>
        <translation>Numery stron</translation>
    </message>
    <message>
        <source>tool.page-numbers.subtitle</source>
        <translation>Numeruje strony w wybranym stylu i miejscu.</translation>
    </message>
    <message>
        <source>tool.header-footer.title</source>
        <translation>Nagłówek i stopka</translation>
    </message>
    <message>
        <source>tool.header-footer.subtitle</source>
        <translation>Dodaje tekst nad każdą stroną lub pod nią.</translation>
    </message>
    <message>
        <source>tool.watermark.title</source>
        <translation>Znak wodny</translation>
    </message>
    <message>
        <source>tool.watermark.subtitle</source>
        <translation>Nanosi tekst na strony.</translation>
    </message>
    <message>
        <source>tool.bookmarks.title</source>
        <translation>Zakładki</translation>
    </message>
    <message>
        <source>tool.bookmarks.subtitle</source>
        <translation>Tworzy i edytuje zakładki dokumentu.</translation>
    </message>
    <message>
        <source>tool.protect.title</source>
        <translation>Chroń hasłem</translation>
    </message>
    <message>
        <source>tool.protect.subtitle</source>
        <translation>Szyfruje dokument i ogranicza, co wolno z nim robić.</translation>
    </message>
    <message>
        <source>tool.unlock.title</source>
        <translation>Usuń hasło</translation>
    </message>
    <message>
        <source>tool.unlock.subtitle</source>
        <translation>Usuwa hasło z otwartego dokumentu.</translation>
    </message>
    <message>
        <source>tool.compress.title</source>
        <translation>Kompresuj</translation>
    </message>
    <message>
        <source>tool.compress.subtitle</source>
        <translation>Zmniejsza rozmiar pliku.</translation>
    </message>
    <message>
        <source>tool.pdf-info.title</source>
        <translation>Informacje o PDF</translation>
    </message>
    <message>
        <source>tool.pdf-info.subtitle</source>
        <translation>Pokazuje metadane, czcionki i budowę dokumentu.</translation>
    </message>
    <message>
        <source>tool.sanitize.title</source>
        <translation>Oczyść dokument</translation>
    </message>
    <message>
        <source>tool.sanitize.subtitle</source>
        <translation>Usuwa skrypty, akcje automatyczne i inną aktywną zawartość.</translation>
    </message>
    <message>
        <source>tool.remove-annotations.title</source>
        <translation>Usuń adnotacje</translation>
    </message>
    <message>
        <source>tool.remove-annotations.subtitle</source>
        <translation>Kasuje komentarze, wyróżnienia i inne adnotacje.</translation>
    </message>
    <message>
        <source>tool.scale-pages.title</source>
        <translation>Skaluj strony</translation>
    </message>
    <message>
        <source>tool.scale-pages.subtitle</source>
        <translation>Dopasowuje strony do innego formatu papieru.</translation>
    </message>
    <message>
        <source>tool.n-up.title</source>
        <translation>Kilka stron na arkuszu</translation>
    </message>
    <message>
        <source>tool.n-up.subtitle</source>
        <translation>Umieszcza 2, 4 lub więcej stron na każdym arkuszu.</translation>
    </message>
    <message>
        <source>tool.overlay.title</source>
        <translation>Nałóż PDF</translation>
    </message>
    <message>
        <source>tool.overlay.subtitle</source>
        <translation>Umieszcza strony innego pliku PDF nad tymi stronami lub pod nimi.</translation>
    </message>
    <message>
        <source>tool.flatten.title</source>
        <translation>Spłaszcz</translation>
    </message>
    <message>
        <source>tool.flatten.subtitle</source>
        <translation>Zamienia formularze i adnotacje w stałą treść strony.</translation>
    </message>
    <message>
        <source>tool.split-by-size.title</source>
        <translation>Podziel według rozmiaru</translation>
    </message>
    <message>
        <source>tool.split-by-size.subtitle</source>
        <translation>Rozdziela dokument na części nie większe niż podany rozmiar.</translation>
    </message>
    <message>
        <source>tool.add-attachments.title</source>
        <translation>Dołącz pliki</translation>
    </message>
    <message>
        <source>tool.add-attachments.subtitle</source>
        <translation>Osadza pliki w pliku PDF.</translation>
    </message>
    <message>
        <source>tool.sign.title</source>
        <translation>Podpis graficzny</translation>
    </message>
    <message>
        <source>tool.sign.subtitle</source>
        <translation>Umieszcza obraz podpisu na stronie.</translation>
    </message>
    <message>
        <source>tool.image-convert.title</source>
        <translation>Konwertuj obrazy</translation>
    </message>
    <message>
        <source>tool.image-convert.subtitle</source>
        <translation>Zmienia format obrazów PNG, JPEG, WebP lub SVG.</translation>
    </message>
    <message>
        <source>doc.onlyProtectionRemoved</source>
        <translation>Usunięto zabezpieczenie; narzędzie nie znalazło nic więcej do zmiany.</translation>
    </message>
    <message>
        <source>print.noPages</source>
        <translation>Nie wybrano stron do wydruku.</translation>
    </message>
    <message>
        <source>print.progress</source>
        <translation>Przygotowywanie stron do wydruku…</translation>
    </message>
    <message>
        <source>print.failed</source>
        <translation>Nie udało się wydrukować dokumentu: %1</translation>
    </message>
    <message>
        <source>doc.add.needsPassword</source>
        <translation>„%1” wymaga hasła. Najpierw otwórz go i odblokuj.</translation>
    </message>
    <message>
        <source>doc.open.notPdf</source>
        <translation>Nie można otworzyć „%1”: to nie jest plik PDF albo jest uszkodzony.</translation>
    </message>
    <message>
        <source>doc.open.unreadable</source>
        <translation>Nie można otworzyć „%1”: %2</translation>
    </message>
</context>
</TS>
