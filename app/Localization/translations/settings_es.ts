<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Ajustes</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Tessary</source>
        <translation>Tessary</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>El cambio de idioma se aplica al instante, sin reiniciar la app.</source>
        <translation>El cambio de idioma se aplica al instante, sin reiniciar la app.</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Carpeta de salida</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Preguntar siempre</source>
        <translation>Preguntar siempre</translation>
    </message>
    <message>
        <source>Carpeta fija</source>
        <translation>Carpeta fija</translation>
    </message>
    <message>
        <source>Ninguna carpeta elegida</source>
        <translation>Ninguna carpeta elegida</translation>
    </message>
    <message>
        <source>Elegir carpeta…</source>
        <translation>Elegir carpeta…</translation>
    </message>
    <message>
        <source>Las herramientas guardarán aquí sin preguntar. «Guardar como…» sigue dejándote elegir.</source>
        <translation>Las herramientas guardarán aquí sin preguntar. «Guardar como…» sigue dejándote elegir.</translation>
    </message>
    <message>
        <source>Comportamiento</source>
        <translation>Comportamiento</translation>
    </message>
    <message>
        <source>Abrir el resultado al terminar</source>
        <translation>Abrir el resultado al terminar</translation>
    </message>
    <message>
        <source>Seleccionado</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>Al abrir un documento</source>
        <translation>Al abrir un documento</translation>
    </message>
    <message>
        <source>Una página</source>
        <translation>Una página</translation>
    </message>
    <message>
        <source>Dos páginas</source>
        <translation>Dos páginas</translation>
    </message>
    <message>
        <source>Desplazamiento continuo</source>
        <translation>Desplazamiento continuo</translation>
    </message>
    <message>
        <source>Portada aparte, como en un libro</source>
        <translation>Portada aparte, como en un libro</translation>
    </message>
    <message>
        <source>about.windowTitle</source>
        <translation>Acerca de Tessary</translation>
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
        <translation>Herramientas PDF para tu escritorio: ver, anotar, unir, dividir, comprimir, proteger y firmar, todo en tu equipo.</translation>
    </message>
    <message>
        <source>about.spec.builtWith</source>
        <translation>Hecho con</translation>
    </message>
    <message>
        <source>about.spec.builtWith.value</source>
        <translation>C++20 · Qt 6 · PDFium · qpdf</translation>
    </message>
    <message>
        <source>about.spec.processed</source>
        <translation>Procesamiento</translation>
    </message>
    <message>
        <source>about.spec.processed.value</source>
        <translation>En tu equipo, sin conexión</translation>
    </message>
    <message>
        <source>about.spec.files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>about.spec.files.value</source>
        <translation>Nunca salen de tu equipo</translation>
    </message>
    <message>
        <source>about.spec.tracking</source>
        <translation>Rastreo</translation>
    </message>
    <message>
        <source>about.spec.tracking.value</source>
        <translation>Ninguno, sin telemetría</translation>
    </message>
    <message>
        <source>about.spec.tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>about.spec.tools.value</source>
        <translation>26 herramientas en 14 idiomas</translation>
    </message>
    <message>
        <source>about.publishedBy</source>
        <translation>Publicado por</translation>
    </message>
    <message>
        <source>about.madeWith</source>
        <translation>Hecho con software libre; cada componente conserva su licencia.</translation>
    </message>
    <message>
        <source>about.link.licenses</source>
        <translation>Avisos de código abierto</translation>
    </message>
    <message>
        <source>about.link.website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>about.link.privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>about.link.terms</source>
        <translation>Condiciones</translation>
    </message>
    <message>
        <source>about.link.support</source>
        <translation>Asistencia</translation>
    </message>
    <message>
        <source>about.footer.tag</source>
        <translation>Hecho para Linux</translation>
    </message>
    <message>
        <source>licenses.windowTitle</source>
        <translation>Avisos de código abierto</translation>
    </message>
    <message>
        <source>licenses.unavailable</source>
        <translation>Los avisos de código abierto no están disponibles en esta copia del programa.</translation>
    </message>
</context>
</TS>
