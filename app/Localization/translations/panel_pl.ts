<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Herramientas</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>toolsearch.placeholder</source>
        <translation>Szukaj narzędzi</translation>
    </message>
    <message>
        <source>Limpiar</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Elige una herramienta para ver sus opciones.</source>
        <translation>Wybierz narzędzie, aby zobaczyć jego opcje.</translation>
    </message>
    <message>
        <source>toolsearch.noResults</source>
        <translation>Żadne narzędzie nie pasuje do wyszukiwania.</translation>
    </message>
    <message>
        <source>Expandido</source>
        <translation>Rozwinięty</translation>
    </message>
    <message>
        <source>Colapsado</source>
        <translation>Zwinięty</translation>
    </message>
    <message>
        <source>Procesado 100% en este dispositivo — cero red</source>
        <translation>Przetwarzane w 100% na tym urządzeniu, bez połączenia z siecią</translation>
    </message>
    <message>
        <source>file.removeNamed</source>
        <translation>Usuń „%1”</translation>
    </message>
    <message>
        <source>Se aplicará a todas las páginas.</source>
        <translation>Dotyczy wszystkich stron.</translation>
    </message>
    <message>
        <source>tools.formUnavailable</source>
        <translation>Opcje tego narzędzia nie są dostępne w tej wersji.</translation>
    </message>
    <message numerus="yes">
        <source>doc.scope.selectedPages</source>
        <translation>
            <numerusform>Dotyczy %1 zaznaczonej strony.</numerusform>
            <numerusform>Dotyczy %1 zaznaczonych stron.</numerusform>
            <numerusform>Dotyczy %1 zaznaczonych stron.</numerusform>
        </translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Este archivo nunca sale de tu Mac. La app no hace ninguna petición de red al procesarlo.</source>
        <translation>Ten plik nigdy nie opuszcza twojego komputera. Aplikacja nie wysyła żadnych żądań sieciowych podczas przetwarzania.</translation>
    </message>
    <message>
        <source>¿Borrar las páginas seleccionadas?</source>
        <translation>Usunąć zaznaczone strony?</translation>
    </message>
    <message>
        <source>toolsPanel.close</source>
        <translation>Zamknij panel narzędzi</translation>
    </message>
</context>
</TS>
