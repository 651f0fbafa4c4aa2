<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anotación editada.</source>
        <translation>Annotation edited.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation>attachment</translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>Drawing added.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>Edit note</translation>
    </message>
    <message>
        <source>engine.error.encrypted</source>
        <translation>The PDF is encrypted. Open it with its password and try again.</translation>
    </message>
    <message>
        <source>engine.error.internal</source>
        <translation>Internal error in the PDF engine.</translation>
    </message>
    <message>
        <source>engine.error.invalidArgument</source>
        <translation>The options of the operation are not valid.</translation>
    </message>
    <message>
        <source>engine.error.limit</source>
        <translation>The PDF exceeds the size or complexity limits that can be processed.</translation>
    </message>
    <message>
        <source>engine.error.parse</source>
        <translation>The PDF could not be read: the file is damaged or is not a PDF.</translation>
    </message>
    <message>
        <source>engine.error.wrongPassword</source>
        <translation>The password is not correct.</translation>
    </message>
    <message>
        <source>engine.error.write</source>
        <translation>The resulting PDF could not be produced.</translation>
    </message>
    <message>
        <source>Escribe el texto…</source>
        <translation>Type the text…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>Type the note…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>Note added.</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>Highlight applied.</translation>
    </message>
    <message>
        <source>save.failed</source>
        <translation>“%1” could not be saved.</translation>
    </message>
    <message numerus="yes">
        <source>search.matchCount</source>
        <translation>
            <numerusform>%1 match</numerusform>
            <numerusform>%1 matches</numerusform>
        </translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>System</translation>
    </message>
    <message>
        <source>speak.noText</source>
        <translation>There is no text to read.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>Reading aloud.</translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>Underline applied.</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>Strikethrough applied.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>Text added.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
