<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Ajustes</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Tessary</source>
        <translation>Tessary</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>El cambio de idioma se aplica al instante, sin reiniciar la app.</source>
        <translation>Nowy język działa od razu, bez ponownego uruchamiania aplikacji.</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Carpeta de salida</source>
        <translation>Folder wyjściowy</translation>
    </message>
    <message>
        <source>Preguntar siempre</source>
        <translation>Zawsze pytaj</translation>
    </message>
    <message>
        <source>Carpeta fija</source>
        <translation>Stały folder</translation>
    </message>
    <message>
        <source>Ninguna carpeta elegida</source>
        <translation>Nie wybrano folderu</translation>
    </message>
    <message>
        <source>Elegir carpeta…</source>
        <translation>Wybierz folder…</translation>
    </message>
    <message>
        <source>Las herramientas guardarán aquí sin preguntar. «Guardar como…» sigue dejándote elegir.</source>
        <translation>Narzędzia będą zapisywać tutaj bez pytania. „Zapisz jako…” nadal pozwala wybrać.</translation>
    </message>
    <message>
        <source>Comportamiento</source>
        <translation>Zachowanie</translation>
    </message>
    <message>
        <source>Abrir el resultado al terminar</source>
        <translation>Otwórz wynik po zakończeniu</translation>
    </message>
    <message>
        <source>Seleccionado</source>
        <translation>Zaznaczone</translation>
    </message>
    <message>
        <source>Al abrir un documento</source>
        <translation>Po otwarciu dokumentu</translation>
    </message>
    <message>
        <source>Una página</source>
        <translation>Jedna strona</translation>
    </message>
    <message>
        <source>Dos páginas</source>
        <translation>Dwie strony</translation>
    </message>
    <message>
        <source>Desplazamiento continuo</source>
        <translation>Przewijanie ciągłe</translation>
    </message>
    <message>
        <source>Portada aparte, como en un libro</source>
        <translation>Okładka osobno, jak w książce</translation>
    </message>
    <message>
        <source>about.windowTitle</source>
        <translation>O programie Tessary</translation>
    </message>
    <message>
        <source>Tess</source>
        <translation>Tess</translation>
    </message>
    <message>
        <source>ary</source>
        <translation>ary</translation>
    </message>
    <message>
        <source>✓</source>
        <translation>✓</translation>
    </message>
    <message>
        <source>Tessary contributors</source>
        <translation>Tessary contributors</translation>
    </message>
    <message>
        <source>© Tessary contributors</source>
        <translation>© Tessary contributors</translation>
    </message>
    <message>
        <source>about.description</source>
        <translation>Narzędzia PDF na twój pulpit: przeglądanie, adnotacje, łączenie, dzielenie, kompresja, ochrona i podpisywanie – wszystko na twoim komputerze.</translation>
    </message>
    <message>
        <source>about.spec.builtWith</source>
        <translation>Zbudowano przy użyciu</translation>
    </message>
    <message>
        <source>about.spec.builtWith.value</source>
        <translation>C++20 · Qt 6 · PDFium · qpdf</translation>
    </message>
    <message>
        <source>about.spec.processed</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>about.spec.processed.value</source>
        <translation>Na twoim komputerze, offline</translation>
    </message>
    <message>
        <source>about.spec.files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>about.spec.files.value</source>
        <translation>Nigdy nie opuszczają komputera</translation>
    </message>
    <message>
        <source>about.spec.tracking</source>
        <translation>Śledzenie</translation>
    </message>
    <message>
        <source>about.spec.tracking.value</source>
        <translation>Brak, bez telemetrii</translation>
    </message>
    <message>
        <source>about.spec.tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>about.spec.tools.value</source>
        <translation>26 narzędzi w 14 językach</translation>
    </message>
    <message>
        <source>about.publishedBy</source>
        <translation>Wydawca</translation>
    </message>
    <message>
        <source>about.madeWith</source>
        <translation>Zbudowano z wolnego oprogramowania; każdy składnik zachowuje własną licencję.</translation>
    </message>
    <message>
        <source>about.link.licenses</source>
        <translation>Licencje open source</translation>
    </message>
    <message>
        <source>about.link.website</source>
        <translation>Witryna</translation>
    </message>
    <message>
        <source>about.link.privacy</source>
        <translation>Prywatność</translation>
    </message>
    <message>
        <source>about.link.terms</source>
        <translation>Warunki</translation>
    </message>
    <message>
        <source>about.link.support</source>
        <translation>Wsparcie</translation>
    </message>
    <message>
        <source>about.footer.tag</source>
        <translation>Stworzone dla Linuksa</translation>
    </message>
    <message>
        <source>licenses.windowTitle</source>
        <translation>Licencje open source</translation>
    </message>
    <message>
        <source>licenses.unavailable</source>
        <translation>Licencje open source nie są dostępne w tej kopii programu.</translation>
    </message>
</context>
</TS>
