<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Ajustes</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Tessary</source>
        <translation>Tessary</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>El cambio de idioma se aplica al instante, sin reiniciar la app.</source>
        <translation>Le changement de langue s’applique aussitôt, sans redémarrer l’app.</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Carpeta de salida</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Preguntar siempre</source>
        <translation>Toujours demander</translation>
    </message>
    <message>
        <source>Carpeta fija</source>
        <translation>Dossier fixe</translation>
    </message>
    <message>
        <source>Ninguna carpeta elegida</source>
        <translation>Aucun dossier choisi</translation>
    </message>
    <message>
        <source>Elegir carpeta…</source>
        <translation>Choisir un dossier…</translation>
    </message>
    <message>
        <source>Las herramientas guardarán aquí sin preguntar. «Guardar como…» sigue dejándote elegir.</source>
        <translation>Les outils enregistreront ici sans demander. « Enregistrer sous… » vous laisse toujours choisir.</translation>
    </message>
    <message>
        <source>Comportamiento</source>
        <translation>Comportement</translation>
    </message>
    <message>
        <source>Abrir el resultado al terminar</source>
        <translation>Ouvrir le résultat à la fin</translation>
    </message>
    <message>
        <source>Seleccionado</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>Al abrir un documento</source>
        <translation>À l’ouverture d’un document</translation>
    </message>
    <message>
        <source>Una página</source>
        <translation>Une page</translation>
    </message>
    <message>
        <source>Dos páginas</source>
        <translation>Deux pages</translation>
    </message>
    <message>
        <source>Desplazamiento continuo</source>
        <translation>Défilement continu</translation>
    </message>
    <message>
        <source>Portada aparte, como en un libro</source>
        <translation>Couverture seule, comme dans un livre</translation>
    </message>
    <message>
        <source>about.windowTitle</source>
        <translation>À propos de Tessary</translation>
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
        <translation>Des outils PDF pour votre bureau : lire, annoter, fusionner, scinder, compresser, protéger et signer, le tout sur votre ordinateur.</translation>
    </message>
    <message>
        <source>about.spec.builtWith</source>
        <translation>Conçu avec</translation>
    </message>
    <message>
        <source>about.spec.builtWith.value</source>
        <translation>C++20 · Qt 6 · PDFium · qpdf</translation>
    </message>
    <message>
        <source>about.spec.processed</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>about.spec.processed.value</source>
        <translation>Sur votre ordinateur, hors ligne</translation>
    </message>
    <message>
        <source>about.spec.files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>about.spec.files.value</source>
        <translation>Ne quittent jamais votre ordinateur</translation>
    </message>
    <message>
        <source>about.spec.tracking</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>about.spec.tracking.value</source>
        <translation>Aucun, sans télémétrie</translation>
    </message>
    <message>
        <source>about.spec.tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>about.spec.tools.value</source>
        <translation>26 outils en 14 langues</translation>
    </message>
    <message>
        <source>about.publishedBy</source>
        <translation>Publié par</translation>
    </message>
    <message>
        <source>about.madeWith</source>
        <translation>Réalisé avec des logiciels libres ; chaque composant garde sa licence.</translation>
    </message>
    <message>
        <source>about.link.licenses</source>
        <translation>Mentions open source</translation>
    </message>
    <message>
        <source>about.link.website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>about.link.privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>about.link.terms</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>about.link.support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>about.footer.tag</source>
        <translation>Conçu pour Linux</translation>
    </message>
    <message>
        <source>licenses.windowTitle</source>
        <translation>Mentions open source</translation>
    </message>
    <message>
        <source>licenses.unavailable</source>
        <translation>Les mentions open source ne sont pas disponibles dans cet exemplaire du programme.</translation>
    </message>
</context>
</TS>
