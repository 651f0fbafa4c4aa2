<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Ajustes</source>
        <translation>Definições</translation>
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
        <translation>A mudança de idioma aplica-se de imediato, sem reiniciar a aplicação.</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Carpeta de salida</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Preguntar siempre</source>
        <translation>Perguntar sempre</translation>
    </message>
    <message>
        <source>Carpeta fija</source>
        <translation>Pasta fixa</translation>
    </message>
    <message>
        <source>Ninguna carpeta elegida</source>
        <translation>Nenhuma pasta escolhida</translation>
    </message>
    <message>
        <source>Elegir carpeta…</source>
        <translation>Escolher pasta…</translation>
    </message>
    <message>
        <source>Las herramientas guardarán aquí sin preguntar. «Guardar como…» sigue dejándote elegir.</source>
        <translation>As ferramentas guardarão aqui sem perguntar. «Guardar como…» continua a permitir escolher.</translation>
    </message>
    <message>
        <source>Comportamiento</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Abrir el resultado al terminar</source>
        <translation>Abrir o resultado ao terminar</translation>
    </message>
    <message>
        <source>Seleccionado</source>
        <translation>Selecionado</translation>
    </message>
    <message>
        <source>Al abrir un documento</source>
        <translation>Ao abrir um documento</translation>
    </message>
    <message>
        <source>Una página</source>
        <translation>Uma página</translation>
    </message>
    <message>
        <source>Dos páginas</source>
        <translation>Duas páginas</translation>
    </message>
    <message>
        <source>Desplazamiento continuo</source>
        <translation>Deslocamento contínuo</translation>
    </message>
    <message>
        <source>Portada aparte, como en un libro</source>
        <translation>Capa à parte, como num livro</translation>
    </message>
    <message>
        <source>about.windowTitle</source>
        <translation>Sobre o Tessary</translation>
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
        <translation>Ferramentas PDF para o seu ambiente de trabalho: ver, anotar, juntar, dividir, comprimir, proteger e assinar, tudo no seu computador.</translation>
    </message>
    <message>
        <source>about.spec.builtWith</source>
        <translation>Feito com</translation>
    </message>
    <message>
        <source>about.spec.builtWith.value</source>
        <translation>C++20 · Qt 6 · PDFium · qpdf</translation>
    </message>
    <message>
        <source>about.spec.processed</source>
        <translation>Processamento</translation>
    </message>
    <message>
        <source>about.spec.processed.value</source>
        <translation>No seu computador, sem ligação à rede</translation>
    </message>
    <message>
        <source>about.spec.files</source>
        <translation>Ficheiros</translation>
    </message>
    <message>
        <source>about.spec.files.value</source>
        <translation>Nunca saem do seu computador</translation>
    </message>
    <message>
        <source>about.spec.tracking</source>
        <translation>Rastreio</translation>
    </message>
    <message>
        <source>about.spec.tracking.value</source>
        <translation>Nenhum, sem telemetria</translation>
    </message>
    <message>
        <source>about.spec.tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>about.spec.tools.value</source>
        <translation>26 ferramentas em 14 idiomas</translation>
    </message>
    <message>
        <source>about.publishedBy</source>
        <translation>Publicado por</translation>
    </message>
    <message>
        <source>about.madeWith</source>
        <translation>Feito com software livre; cada componente mantém a sua licença.</translation>
    </message>
    <message>
        <source>about.link.licenses</source>
        <translation>Avisos de código aberto</translation>
    </message>
    <message>
        <source>about.link.website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>about.link.privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>about.link.terms</source>
        <translation>Termos</translation>
    </message>
    <message>
        <source>about.link.support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>about.footer.tag</source>
        <translation>Feito para Linux</translation>
    </message>
    <message>
        <source>licenses.windowTitle</source>
        <translation>Avisos de código aberto</translation>
    </message>
    <message>
        <source>licenses.unavailable</source>
        <translation>Os avisos de código aberto não estão disponíveis nesta cópia do programa.</translation>
    </message>
</context>
</TS>
