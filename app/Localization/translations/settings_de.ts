<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Ajustes</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Tessary</source>
        <translation>Tessary</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>El cambio de idioma se aplica al instante, sin reiniciar la app.</source>
        <translation>Die neue Sprache gilt sofort, ohne Neustart der App.</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Carpeta de salida</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Preguntar siempre</source>
        <translation>Immer fragen</translation>
    </message>
    <message>
        <source>Carpeta fija</source>
        <translation>Fester Ordner</translation>
    </message>
    <message>
        <source>Ninguna carpeta elegida</source>
        <translation>Kein Ordner gewählt</translation>
    </message>
    <message>
        <source>Elegir carpeta…</source>
        <translation>Ordner wählen …</translation>
    </message>
    <message>
        <source>Las herramientas guardarán aquí sin preguntar. «Guardar como…» sigue dejándote elegir.</source>
        <translation>Werkzeuge speichern hier, ohne zu fragen. Mit „Speichern unter …“ können Sie weiterhin wählen.</translation>
    </message>
    <message>
        <source>Comportamiento</source>
        <translation>Verhalten</translation>
    </message>
    <message>
        <source>Abrir el resultado al terminar</source>
        <translation>Ergebnis nach Abschluss öffnen</translation>
    </message>
    <message>
        <source>Seleccionado</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Al abrir un documento</source>
        <translation>Beim Öffnen eines Dokuments</translation>
    </message>
    <message>
        <source>Una página</source>
        <translation>Eine Seite</translation>
    </message>
    <message>
        <source>Dos páginas</source>
        <translation>Zwei Seiten</translation>
    </message>
    <message>
        <source>Desplazamiento continuo</source>
        <translation>Fortlaufender Bildlauf</translation>
    </message>
    <message>
        <source>Portada aparte, como en un libro</source>
        <translation>Titelseite einzeln, wie im Buch</translation>
    </message>
    <message>
        <source>about.windowTitle</source>
        <translation>Über Tessary</translation>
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
        <translation>PDF-Werkzeuge für Ihren Desktop: ansehen, mit Anmerkungen versehen, zusammenführen, teilen, komprimieren, schützen und signieren – alles auf Ihrem Computer.</translation>
    </message>
    <message>
        <source>about.spec.builtWith</source>
        <translation>Entwickelt mit</translation>
    </message>
    <message>
        <source>about.spec.builtWith.value</source>
        <translation>C++20 · Qt 6 · PDFium · qpdf</translation>
    </message>
    <message>
        <source>about.spec.processed</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>about.spec.processed.value</source>
        <translation>Auf Ihrem Computer, offline</translation>
    </message>
    <message>
        <source>about.spec.files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>about.spec.files.value</source>
        <translation>Verlassen nie Ihren Computer</translation>
    </message>
    <message>
        <source>about.spec.tracking</source>
        <translation>Tracking</translation>
    </message>
    <message>
        <source>about.spec.tracking.value</source>
        <translation>Keins, keine Telemetrie</translation>
    </message>
    <message>
        <source>about.spec.tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>about.spec.tools.value</source>
        <translation>26 Werkzeuge in 14 Sprachen</translation>
    </message>
    <message>
        <source>about.publishedBy</source>
        <translation>Herausgegeben von</translation>
    </message>
    <message>
        <source>about.madeWith</source>
        <translation>Mit freier Software entwickelt; jede Komponente behält ihre eigene Lizenz.</translation>
    </message>
    <message>
        <source>about.link.licenses</source>
        <translation>Open-Source-Hinweise</translation>
    </message>
    <message>
        <source>about.link.website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>about.link.privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>about.link.terms</source>
        <translation>Bedingungen</translation>
    </message>
    <message>
        <source>about.link.support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>about.footer.tag</source>
        <translation>Für Linux gemacht</translation>
    </message>
    <message>
        <source>licenses.windowTitle</source>
        <translation>Open-Source-Hinweise</translation>
    </message>
    <message>
        <source>licenses.unavailable</source>
        <translation>Die Open-Source-Hinweise sind in dieser Kopie des Programms nicht verfügbar.</translation>
    </message>
</context>
</TS>
