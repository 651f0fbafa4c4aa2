<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>imagesToPdf.mode.picker</source>
        <translation>Gebruik van de afbeeldingen</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.append</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>imagesToPdf.mode.newDocument</source>
        <translation>Nieuw document</translation>
    </message>
    <message>
        <source>imagesToPdf.action.append</source>
        <translation>Afbeeldingen toevoegen…</translation>
    </message>
    <message>
        <source>imagesToPdf.action.new</source>
        <translation>Nieuwe PDF maken…</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.append</source>
        <translation>Kies JPEG- of PNG-afbeeldingen: ze worden als pagina’s aan het einde van dit document toegevoegd.</translation>
    </message>
    <message>
        <source>imagesToPdf.hint.new</source>
        <translation>Kies JPEG- of PNG-afbeeldingen: er wordt een nieuw document gemaakt met één pagina per afbeelding.</translation>
    </message>
    <message>
        <source>pdfToImages.resolutionStepper</source>
        <translation>Resolutie: %1 dpi</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Se te pedirá elegir una carpeta de destino.</source>
        <translation>Je wordt gevraagd een doelmap te kiezen.</translation>
    </message>
    <message>
        <source>Exportar imágenes…</source>
        <translation>Afbeeldingen exporteren…</translation>
    </message>
    <message>
        <source>Renderizando…</source>
        <translation>Bezig met renderen…</translation>
    </message>
    <message>
        <source>Extraer texto</source>
        <translation>Tekst extraheren</translation>
    </message>
    <message>
        <source>Extrayendo…</source>
        <translation>Bezig met extraheren…</translation>
    </message>
    <message>
        <source>Guardar como .txt…</source>
        <translation>Opslaan als .txt…</translation>
    </message>
    <message>
        <source>extractText.resultLabel</source>
        <translation>Geëxtraheerde tekst</translation>
    </message>
    <message>
        <source>splitBySize.maxSize</source>
        <translation>Maximale grootte per deel: %1 MB</translation>
    </message>
    <message>
        <source>splitBySize.maxSizeHint</source>
        <translation>Elk deel bevat opeenvolgende pagina’s en blijft onder deze grootte. Een pagina die er op zichzelf al boven zit, komt in een eigen deel.</translation>
    </message>
    <message>
        <source>splitBySize.keepsOriginal</source>
        <translation>Het geopende document verandert niet: de delen worden als nieuwe bestanden opgeslagen.</translation>
    </message>
    <message>
        <source>splitBySize.calculate</source>
        <translation>Delen berekenen</translation>
    </message>
    <message>
        <source>splitBySize.calculating</source>
        <translation>Bezig met berekenen…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.save</source>
        <translation>
            <numerusform>%1 deel opslaan…</numerusform>
            <numerusform>%1 delen opslaan…</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.saving</source>
        <translation>Delen opslaan…</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary</source>
        <translation>
            <numerusform>%1 deel · %2</numerusform>
            <numerusform>%1 delen · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.summary/%2</source>
        <translation>
            <numerusform>%2 pagina in totaal</numerusform>
            <numerusform>%2 pagina’s in totaal</numerusform>
        </translation>
    </message>
    <message>
        <source>splitBySize.limitLine</source>
        <translation>Limiet per deel: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedWarning</source>
        <translation>Pagina’s die op zichzelf boven de limiet zitten: %1</translation>
    </message>
    <message>
        <source>splitBySize.oversizedHint</source>
        <translation>Deze pagina’s komen in eigen delen die groter zijn dan de limiet. Het document eerst comprimeren kan ze verkleinen.</translation>
    </message>
    <message>
        <source>splitBySize.partSingle</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>splitBySize.partRange</source>
        <translation>Pagina’s %1–%2</translation>
    </message>
    <message>
        <source>splitBySize.partsList</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>pdfToImages.savedInFolder</source>
        <translation>De afbeeldingen worden opgeslagen in de map ‘%1’.</translation>
    </message>
</context>
</TS>
