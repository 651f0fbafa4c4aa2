<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anotación editada.</source>
        <translation>Annotation modifiée.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>Dessin ajouté.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>Modifier la note</translation>
    </message>
    <message>
        <source>engine.error.encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.invalidArgument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.parse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.wrongPassword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engine.error.write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escribe el texto…</source>
        <translation>Saisissez le texte…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>Saisissez la note…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>Note ajoutée.</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>Surlignage appliqué.</translation>
    </message>
    <message>
        <source>save.failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>search.matchCount</source>
        <translation type="unfinished"><numerusform></numerusform></translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speak.noText</source>
        <translation>Il n’y a aucun texte à lire.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>Lecture à voix haute.</translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>Soulignement appliqué.</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>Barré appliqué.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>Texte ajouté.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>Texte libre</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
