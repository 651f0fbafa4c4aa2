<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Ajustes</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Tessary</source>
        <translation>Tessary</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>El cambio de idioma se aplica al instante, sin reiniciar la app.</source>
        <translation>La nuova lingua si applica subito, senza riavviare l’app.</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Carpeta de salida</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Preguntar siempre</source>
        <translation>Chiedi sempre</translation>
    </message>
    <message>
        <source>Carpeta fija</source>
        <translation>Cartella fissa</translation>
    </message>
    <message>
        <source>Ninguna carpeta elegida</source>
        <translation>Nessuna cartella scelta</translation>
    </message>
    <message>
        <source>Elegir carpeta…</source>
        <translation>Scegli cartella…</translation>
    </message>
    <message>
        <source>Las herramientas guardarán aquí sin preguntar. «Guardar como…» sigue dejándote elegir.</source>
        <translation>Gli strumenti salveranno qui senza chiedere. «Salva con nome…» ti lascia comunque scegliere.</translation>
    </message>
    <message>
        <source>Comportamiento</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Abrir el resultado al terminar</source>
        <translation>Apri il risultato al termine</translation>
    </message>
    <message>
        <source>Seleccionado</source>
        <translation>Selezionato</translation>
    </message>
    <message>
        <source>Al abrir un documento</source>
        <translation>All’apertura di un documento</translation>
    </message>
    <message>
        <source>Una página</source>
        <translation>Una pagina</translation>
    </message>
    <message>
        <source>Dos páginas</source>
        <translation>Due pagine</translation>
    </message>
    <message>
        <source>Desplazamiento continuo</source>
        <translation>Scorrimento continuo</translation>
    </message>
    <message>
        <source>Portada aparte, como en un libro</source>
        <translation>Copertina a parte, come in un libro</translation>
    </message>
    <message>
        <source>about.windowTitle</source>
        <translation>Informazioni su Tessary</translation>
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
        <translation>Strumenti PDF per il tuo desktop: visualizza, annota, unisci, dividi, comprimi, proteggi e firma, tutto sul tuo computer.</translation>
    </message>
    <message>
        <source>about.spec.builtWith</source>
        <translation>Realizzato con</translation>
    </message>
    <message>
        <source>about.spec.builtWith.value</source>
        <translation>C++20 · Qt 6 · PDFium · qpdf</translation>
    </message>
    <message>
        <source>about.spec.processed</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>about.spec.processed.value</source>
        <translation>Sul tuo computer, offline</translation>
    </message>
    <message>
        <source>about.spec.files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>about.spec.files.value</source>
        <translation>Non lasciano mai il tuo computer</translation>
    </message>
    <message>
        <source>about.spec.tracking</source>
        <translation>Tracciamento</translation>
    </message>
    <message>
        <source>about.spec.tracking.value</source>
        <translation>Nessuno, nessuna telemetria</translation>
    </message>
    <message>
        <source>about.spec.tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>about.spec.tools.value</source>
        <translation>26 strumenti in 14 lingue</translation>
    </message>
    <message>
        <source>about.publishedBy</source>
        <translation>Pubblicato da</translation>
    </message>
    <message>
        <source>about.madeWith</source>
        <translation>Realizzato con software open source; ogni componente mantiene la propria licenza.</translation>
    </message>
    <message>
        <source>about.link.licenses</source>
        <translation>Note open source</translation>
    </message>
    <message>
        <source>about.link.website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>about.link.privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>about.link.terms</source>
        <translation>Termini</translation>
    </message>
    <message>
        <source>about.link.support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>about.footer.tag</source>
        <translation>Realizzato per Linux</translation>
    </message>
    <message>
        <source>licenses.windowTitle</source>
        <translation>Note open source</translation>
    </message>
    <message>
        <source>licenses.unavailable</source>
        <translation>Le note open source non sono disponibili in questa copia del programma.</translation>
    </message>
</context>
</TS>
