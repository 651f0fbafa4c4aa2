<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Ajustes</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Tessary</source>
        <translation>Tessary</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>El cambio de idioma se aplica al instante, sin reiniciar la app.</source>
        <translation>The new language applies at once, without restarting the app.</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Carpeta de salida</source>
        <translation>Output folder</translation>
    </message>
    <message>
        <source>Preguntar siempre</source>
        <translation>Always ask</translation>
    </message>
    <message>
        <source>Carpeta fija</source>
        <translation>Fixed folder</translation>
    </message>
    <message>
        <source>Ninguna carpeta elegida</source>
        <translation>No folder chosen</translation>
    </message>
    <message>
        <source>Elegir carpeta…</source>
        <translation>Choose folder…</translation>
    </message>
    <message>
        <source>Las herramientas guardarán aquí sin preguntar. «Guardar como…» sigue dejándote elegir.</source>
        <translation>Tools will save here without asking. “Save As…” still lets you choose.</translation>
    </message>
    <message>
        <source>Comportamiento</source>
        <translation>Behavior</translation>
    </message>
    <message>
        <source>Abrir el resultado al terminar</source>
        <translation>Open the result when finished</translation>
    </message>
    <message>
        <source>Seleccionado</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>Al abrir un documento</source>
        <translation>When a document opens</translation>
    </message>
    <message>
        <source>Una página</source>
        <translation>One page</translation>
    </message>
    <message>
        <source>Dos páginas</source>
        <translation>Two pages</translation>
    </message>
    <message>
        <source>Desplazamiento continuo</source>
        <translation>Continuous scrolling</translation>
    </message>
    <message>
        <source>Portada aparte, como en un libro</source>
        <translation>Cover on its own, as in a book</translation>
    </message>
    <message>
        <source>about.windowTitle</source>
        <translation>About Tessary</translation>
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
        <translation>PDF tools for your desktop: view, annotate, merge, split, compress, protect and sign, all on your own computer.</translation>
    </message>
    <message>
        <source>about.spec.builtWith</source>
        <translation>Built with</translation>
    </message>
    <message>
        <source>about.spec.builtWith.value</source>
        <translation>C++20 · Qt 6 · PDFium · qpdf</translation>
    </message>
    <message>
        <source>about.spec.processed</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>about.spec.processed.value</source>
        <translation>On your computer, offline</translation>
    </message>
    <message>
        <source>about.spec.files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>about.spec.files.value</source>
        <translation>Never leave your computer</translation>
    </message>
    <message>
        <source>about.spec.tracking</source>
        <translation>Tracking</translation>
    </message>
    <message>
        <source>about.spec.tracking.value</source>
        <translation>None, no telemetry</translation>
    </message>
    <message>
        <source>about.spec.tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>about.spec.tools.value</source>
        <translation>26 tools in 14 languages</translation>
    </message>
    <message>
        <source>about.publishedBy</source>
        <translation>Published by</translation>
    </message>
    <message>
        <source>about.madeWith</source>
        <translation>Made with open-source software; each component keeps its own license.</translation>
    </message>
    <message>
        <source>about.link.licenses</source>
        <translation>Open-source notices</translation>
    </message>
    <message>
        <source>about.link.website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>about.link.privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>about.link.terms</source>
        <translation>Terms</translation>
    </message>
    <message>
        <source>about.link.support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>about.footer.tag</source>
        <translation>Made for Linux</translation>
    </message>
    <message>
        <source>licenses.windowTitle</source>
        <translation>Open-source notices</translation>
    </message>
    <message>
        <source>licenses.unavailable</source>
        <translation>The open-source notices are not available in this copy of the program.</translation>
    </message>
</context>
</TS>
