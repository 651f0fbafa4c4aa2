<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message numerus="yes">
        <source>attachments.foundLegend</source>
        <translation>
            <numerusform>%1 attachment</numerusform>
            <numerusform>%1 attachments</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.notEncryptedWarning</source>
        <translation>Attachments are not encrypted: anyone who opens the PDF can extract them.</translation>
    </message>
    <message>
        <source>attachments.none</source>
        <translation>This PDF has no attachments.</translation>
    </message>
    <message>
        <source>attachments.extract</source>
        <translation>Extract</translation>
    </message>
    <message>
        <source>attachments.extractNamed</source>
        <translation>Extract “%1”</translation>
    </message>
    <message>
        <source>attachments.sourceNames</source>
        <translation>Document attachment</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>attachments.sourceAnnotationPage</source>
        <translation>Annotation on page %1</translation>
    </message>
    <message>
        <source>attachments.attachedAs</source>
        <translation>Attached as: %1</translation>
    </message>
    <message numerus="yes">
        <source>attachments.keptCount</source>
        <translation>
            <numerusform>%1 existing attachment kept</numerusform>
            <numerusform>%1 existing attachments kept</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removedList</source>
        <translation>Removed: %1</translation>
    </message>
    <message>
        <source>attachments.removedBytes</source>
        <translation>The file is %1 smaller.</translation>
    </message>
    <message>
        <source>attachments.grewBytes</source>
        <translation>Rewriting the file made it %1 larger.</translation>
    </message>
    <message>
        <source>attachments.nothingRemoved</source>
        <translation>Nothing was removed: no name matched an attachment.</translation>
    </message>
    <message>
        <source>attachments.notFound</source>
        <translation>Not found: %1</translation>
    </message>
    <message>
        <source>attachments.add</source>
        <translation>Attach files…</translation>
    </message>
    <message>
        <source>attachments.adding</source>
        <translation>Attaching…</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removeSelected</source>
        <translation>
            <numerusform>Remove %1 selected</numerusform>
            <numerusform>Remove %1 selected</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.removing</source>
        <translation>Removing…</translation>
    </message>
    <message>
        <source>attachments.limitsHint</source>
        <translation>Up to 20 files and 52.4 MB in total at a time.</translation>
    </message>
    <message>
        <source>attachments.keyboardHint</source>
        <translation>Space checks an attachment; Enter extracts it.</translation>
    </message>
</context>
</TS>
