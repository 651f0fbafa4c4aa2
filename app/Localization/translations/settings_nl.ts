<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Ajustes</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Tessary</source>
        <translation>Tessary</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>El cambio de idioma se aplica al instante, sin reiniciar la app.</source>
        <translation>De nieuwe taal geldt meteen, zonder de app opnieuw te starten.</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Carpeta de salida</source>
        <translation>Uitvoermap</translation>
    </message>
    <message>
        <source>Preguntar siempre</source>
        <translation>Altijd vragen</translation>
    </message>
    <message>
        <source>Carpeta fija</source>
        <translation>Vaste map</translation>
    </message>
    <message>
        <source>Ninguna carpeta elegida</source>
        <translation>Geen map gekozen</translation>
    </message>
    <message>
        <source>Elegir carpeta…</source>
        <translation>Map kiezen…</translation>
    </message>
    <message>
        <source>Las herramientas guardarán aquí sin preguntar. «Guardar como…» sigue dejándote elegir.</source>
        <translation>Hulpmiddelen slaan hier op zonder te vragen. ‘Opslaan als…’ laat je nog steeds kiezen.</translation>
    </message>
    <message>
        <source>Comportamiento</source>
        <translation>Gedrag</translation>
    </message>
    <message>
        <source>Abrir el resultado al terminar</source>
        <translation>Resultaat openen na afloop</translation>
    </message>
    <message>
        <source>Seleccionado</source>
        <translation>Geselecteerd</translation>
    </message>
    <message>
        <source>Al abrir un documento</source>
        <translation>Bij het openen van een document</translation>
    </message>
    <message>
        <source>Una página</source>
        <translation>Eén pagina</translation>
    </message>
    <message>
        <source>Dos páginas</source>
        <translation>Twee pagina’s</translation>
    </message>
    <message>
        <source>Desplazamiento continuo</source>
        <translation>Doorlopend scrollen</translation>
    </message>
    <message>
        <source>Portada aparte, como en un libro</source>
        <translation>Omslag apart, zoals in een boek</translation>
    </message>
    <message>
        <source>about.windowTitle</source>
        <translation>Over Tessary</translation>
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
        <translation>PDF-hulpmiddelen voor je bureaublad: bekijken, annoteren, samenvoegen, splitsen, comprimeren, beveiligen en ondertekenen, alles op je eigen computer.</translation>
    </message>
    <message>
        <source>about.spec.builtWith</source>
        <translation>Gebouwd met</translation>
    </message>
    <message>
        <source>about.spec.builtWith.value</source>
        <translation>C++20 · Qt 6 · PDFium · qpdf</translation>
    </message>
    <message>
        <source>about.spec.processed</source>
        <translation>Verwerking</translation>
    </message>
    <message>
        <source>about.spec.processed.value</source>
        <translation>Op je computer, offline</translation>
    </message>
    <message>
        <source>about.spec.files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>about.spec.files.value</source>
        <translation>Verlaten nooit je computer</translation>
    </message>
    <message>
        <source>about.spec.tracking</source>
        <translation>Tracking</translation>
    </message>
    <message>
        <source>about.spec.tracking.value</source>
        <translation>Geen, geen telemetrie</translation>
    </message>
    <message>
        <source>about.spec.tools</source>
        <translation>Hulpmiddelen</translation>
    </message>
    <message>
        <source>about.spec.tools.value</source>
        <translation>26 hulpmiddelen in 14 talen</translation>
    </message>
    <message>
        <source>about.publishedBy</source>
        <translation>Uitgegeven door</translation>
    </message>
    <message>
        <source>about.madeWith</source>
        <translation>Gemaakt met opensourcesoftware; elk onderdeel houdt zijn eigen licentie.</translation>
    </message>
    <message>
        <source>about.link.licenses</source>
        <translation>Opensourcevermeldingen</translation>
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
        <translation>Voorwaarden</translation>
    </message>
    <message>
        <source>about.link.support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message>
        <source>about.footer.tag</source>
        <translation>Gemaakt voor Linux</translation>
    </message>
    <message>
        <source>licenses.windowTitle</source>
        <translation>Opensourcevermeldingen</translation>
    </message>
    <message>
        <source>licenses.unavailable</source>
        <translation>De opensourcevermeldingen zijn niet beschikbaar in deze kopie van het programma.</translation>
    </message>
</context>
</TS>
