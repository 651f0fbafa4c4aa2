<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imagesToPdf.mode.picker</source>
        <translation>Verwendung der Bilder</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.append</source>
        <translation>An dieses anhängen</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.newDocument</source>
        <translation>Neues Dokument</translation>
    </message>
    <message>
        <source>imagesToPdf.action.append</source>
        <translation>Bilder anhängen …</translation>
    </message>
    <message>
        <source>imagesToPdf.action.new</source>
        <translation>Neues PDF erstellen …</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.append</source>
        <translation>Wählen Sie JPEG- oder PNG-Bilder: Sie werden als Seiten am Ende dieses Dokuments angefügt.</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.new</source>
        <translation>Wählen Sie JPEG- oder PNG-Bilder: Es entsteht ein neues Dokument mit einer Seite pro Bild.</translation>
    </message>
    <message>
        <source>pdfToImages.resolutionStepper</source>
        <translation>Auflösung: %1 dpi</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Se te pedirá elegir una carpeta de destino.</source>
        <translation>Sie werden gebeten, einen Zielordner zu wählen.</translation>
    </message>
    <message>
        <source>Exportar imágenes…</source>
        <translation>Bilder exportieren …</translation>
    </message>
    <message>
        <source>Renderizando…</source>
        <translation>Wird gerendert …</translation>
    </message>
    <message>
        <source>Extraer texto</source>
        <translation>Text extrahieren</translation>
    </message>
    <message>
        <source>Extrayendo…</source>
        <translation>Wird extrahiert …</translation>
    </message>
    <message>
        <source>Guardar como .txt…</source>
        <translation>Als .txt speichern …</translation>
    </message>
    <message>
        <source>extractText.resultLabel</source>
        <translation>Extrahierter Text</translation>
    </message>
    <message>
        <source>splitBySize.maxSize</source>
        <translation>Höchstgröße pro Teil: %1 MB</translation>
    </message>
    <message>
        <source>splitBySize.maxSizeHint</source>
        <translation>Jeder Teil fasst aufeinanderfolgende Seiten zusammen und bleibt unter dieser Größe. Eine Seite, die sie allein überschreitet, bildet einen eigenen Teil.</translation>
    </message>
    <message>
        <source>splitBySize.keepsOriginal</source>
        <translation>Das geöffnete Dokument bleibt unverändert: Die Teile werden als neue Dateien gespeichert.</translation>
    </message>
    <message>
        <source>splitBySize.calculate</source>
        <translation>Teile berechnen</translation>
    </message>
    <message>
        <source>splitBySize.calculating</source>
        <translation>Wird berechnet …</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.save</source>
        <translation>
            <numerusform>%1 Teil speichern …</numerusform>
            <numerusform>%1 Teile speichern …</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.saving</source>
        <translation>Wird gespeichert …</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary</source>
        <translation>
            <numerusform>%1 Teil · %2</numerusform>
            <numerusform>%1 Teile · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary/%2</source>
        <translation>
            <numerusform>%2 Seite insgesamt</numerusform>
            <numerusform>%2 Seiten insgesamt</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.limitLine</source>
        <translation>Grenze pro Teil: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedWarning</source>
        <translation>Seiten, die allein über der Grenze liegen: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedHint</source>
        <translation>Diese Seiten bilden eigene Teile, die größer als die Grenze sind. Wird das Dokument zuerst komprimiert, werden sie womöglich kleiner.</translation>
    </message>
    <message>
        <source>splitBySize.partSingle</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>splitBySize.partRange</source>
        <translation>Seiten %1–%2</translation>
    </message>
    <message>
        <source>splitBySize.partsList</source>
        <translation>Teile</translation>
    </message>
    <message>
        <source>pdfToImages.savedInFolder</source>
        <translation>Die Bilder werden im Ordner „%1“ gespeichert.</translation>
    </message>
</context>
</TS>
