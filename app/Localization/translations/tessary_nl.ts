<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Anotación editada.</source>
        <translation>Annotatie bewerkt.</translation>
    </message>
    <message>
        <source>attachments.fallbackFileName</source>
        <translation>bijlage</translation>
    </message>
    <message>
        <source>Dibujo añadido.</source>
        <translation>Tekening toegevoegd.</translation>
    </message>
    <message>
        <source>Editar nota</source>
        <translation>Notitie bewerken</translation>
    </message>
    <message>
        <source>engine.error.encrypted</source>
        <translation>De PDF is versleuteld. Open hem met het wachtwoord en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>engine.error.internal</source>
        <translation>Interne fout in de PDF-engine.</translation>
    </message>
    <message>
        <source>engine.error.invalidArgument</source>
        <translation>De opties van de bewerking zijn niet geldig.</translation>
    </message>
    <message>
        <source>engine.error.limit</source>
        <translation>De PDF overschrijdt de grenzen voor grootte of complexiteit die kunnen worden verwerkt.</translation>
    </message>
    <message>
        <source>engine.error.parse</source>
        <translation>De PDF kan niet worden gelezen: het bestand is beschadigd of is geen PDF.</translation>
    </message>
    <message>
        <source>engine.error.wrongPassword</source>
        <translation>Het wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>engine.error.write</source>
        <translation>De resulterende PDF kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Escribe el texto…</source>
        <translation>Typ de tekst…</translation>
    </message>
    <message>
        <source>Escribe la nota…</source>
        <translation>Typ de notitie…</translation>
    </message>
    <message>
        <source>Nota añadida.</source>
        <translation>Notitie toegevoegd.</translation>
    </message>
    <message>
        <source>Resaltado aplicado.</source>
        <translation>Markering toegepast.</translation>
    </message>
    <message>
        <source>save.failed</source>
        <translation>‘%1’ kan niet worden opgeslagen.</translation>
    </message>
    <message numerus="yes">
        <source>search.matchCount</source>
        <translation>
            <numerusform>%1 overeenkomst</numerusform>
            <numerusform>%1 overeenkomsten</numerusform>
        </translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cabecera/pie aplicados.</source>
        <translation>Kop- en voettekst toegepast.</translation>
    </message>
    <message>
        <source>Marca de agua aplicada.</source>
        <translation>Watermerk toegepast.</translation>
    </message>
    <message>
        <source>Marcadores añadidos.</source>
        <translation>Bladwijzers toegevoegd.</translation>
    </message>
    <message>
        <source>No se pudo abrir el PDF.</source>
        <translation>De PDF kan niet worden geopend.</translation>
    </message>
    <message>
        <source>No se pudo recargar el documento tras aplicar el cambio.</source>
        <translation>Het document kan na de wijziging niet opnieuw worden geladen.</translation>
    </message>
    <message>
        <source>Numeración de páginas aplicada.</source>
        <translation>Paginanummering toegepast.</translation>
    </message>
    <message>
        <source>Orden de páginas aplicado.</source>
        <translation>Paginavolgorde toegepast.</translation>
    </message>
    <message>
        <source>PDF añadido/unido.</source>
        <translation>PDF toegevoegd en samengevoegd.</translation>
    </message>
    <message>
        <source>PDF creado a partir de las imágenes.</source>
        <translation>PDF gemaakt van de afbeeldingen.</translation>
    </message>
    <message>
        <source>PDF desbloqueado.</source>
        <translation>PDF ontgrendeld.</translation>
    </message>
    <message>
        <source>PDF protegido con contraseña.</source>
        <translation>PDF beveiligd met een wachtwoord.</translation>
    </message>
    <message>
        <source>Páginas eliminadas.</source>
        <translation>Pagina’s verwijderd.</translation>
    </message>
    <message>
        <source>Recorte aplicado.</source>
        <translation>Bijsnijden toegepast.</translation>
    </message>
    <message>
        <source>Rotación aplicada.</source>
        <translation>Draaiing toegepast.</translation>
    </message>
    <message>
        <source>Sin título</source>
        <translation>Naamloos</translation>
    </message>
    <message numerus="yes">
        <source>attachments.added</source>
        <translation>
            <numerusform>%1 bijlage toegevoegd.</numerusform>
            <numerusform>%1 bijlagen toegevoegd.</numerusform>
        </translation>
    </message>
    <message>
        <source>attachments.extracted</source>
        <translation>Bijlage opgeslagen als ‘%1’.</translation>
    </message>
    <message numerus="yes">
        <source>attachments.removed</source>
        <translation>
            <numerusform>%1 bijlage verwijderd.</numerusform>
            <numerusform>%1 bijlagen verwijderd.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.compress.alreadyOptimal</source>
        <translation>De PDF was al geoptimaliseerd; er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>doc.compress.success</source>
        <translation>PDF gecomprimeerd: van %1 naar %2.</translation>
    </message>
    <message numerus="yes">
        <source>doc.compress.success/%2</source>
        <translation>
            <numerusform>%2 byte</numerusform>
            <numerusform>%2 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.encrypted.removeButton</source>
        <translation>Beveiliging verwijderen</translation>
    </message>
    <message>
        <source>doc.encrypted.removeMessage</source>
        <translation>Dit hulpmiddel kan niet werken met een versleutelde PDF. Het wachtwoord om te openen wordt verwijderd (als stap die je ongedaan kunt maken) en daarna wordt het hulpmiddel toegepast.</translation>
    </message>
    <message>
        <source>doc.encrypted.removeTitle</source>
        <translation>Beveiliging van de PDF verwijderen?</translation>
    </message>
    <message>
        <source>doc.extract.success</source>
        <translation>Pagina’s geëxtraheerd naar ‘%1’.</translation>
    </message>
    <message numerus="yes">
        <source>doc.extractText.success</source>
        <translation>
            <numerusform>Tekst geëxtraheerd: %1 teken.</numerusform>
            <numerusform>Tekst geëxtraheerd: %1 tekens.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.pdfToImages.pagesMissing</source>
        <translation>De engine heeft niet alle gevraagde pagina’s teruggegeven; de export is niet volledig.</translation>
    </message>
    <message numerus="yes">
        <source>doc.pdfToImages.success</source>
        <translation>
            <numerusform>%1 pagina als afbeelding geëxporteerd naar ‘%2’.</numerusform>
            <numerusform>%1 pagina’s als afbeeldingen geëxporteerd naar ‘%2’.</numerusform>
        </translation>
    </message>
    <message>
        <source>doc.save.noData</source>
        <translation>Er is niets om op te slaan.</translation>
    </message>
    <message>
        <source>doc.save.success</source>
        <translation>‘%1’ opgeslagen.</translation>
    </message>
    <message>
        <source>doc.staleResult</source>
        <translation>Het document is tijdens de verwerking gewijzigd; het resultaat is niet toegepast. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>doc.stripMetadata.success</source>
        <translation>Metagegevens verwijderd.</translation>
    </message>
    <message>
        <source>file.documentBase</source>
        <translation>document</translation>
    </message>
    <message numerus="yes">
        <source>flatten.partial</source>
        <translation>
            <numerusform>Platgemaakt; %1 veld kon niet worden platgemaakt en is ongewijzigd gelaten.</numerusform>
            <numerusform>Platgemaakt; %1 velden konden niet worden platgemaakt en zijn ongewijzigd gelaten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success</source>
        <translation>
            <numerusform>Platgemaakt: %1 formulierveld en %2.</numerusform>
            <numerusform>Platgemaakt: %1 formuliervelden en %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>flatten.success/%2</source>
        <translation>
            <numerusform>%2 annotatie</numerusform>
            <numerusform>%2 annotaties</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.go</source>
        <translation>Ga</translation>
    </message>
    <message numerus="yes">
        <source>goto.message</source>
        <translation>
            <numerusform>Typ een paginanummer van 1 tot en met %1.</numerusform>
            <numerusform>Typ een paginanummer van 1 tot en met %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>goto.title</source>
        <translation>Ga naar pagina</translation>
    </message>
    <message numerus="yes">
        <source>images.appended.success</source>
        <translation>
            <numerusform>%1 afbeelding toegevoegd als pagina.</numerusform>
            <numerusform>%1 afbeeldingen toegevoegd als pagina’s.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success</source>
        <translation>
            <numerusform>%1 pagina geplaatst op %2.</numerusform>
            <numerusform>%1 pagina’s geplaatst op %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nUp.success/%2</source>
        <translation>
            <numerusform>%2 vel</numerusform>
            <numerusform>%2 vellen</numerusform>
        </translation>
    </message>
    <message>
        <source>output.chooseFolder</source>
        <translation>Kies de doelmap</translation>
    </message>
    <message numerus="yes">
        <source>overlay.success</source>
        <translation>
            <numerusform>Overlay toegepast op %1 pagina.</numerusform>
            <numerusform>Overlay toegepast op %1 pagina’s.</numerusform>
        </translation>
    </message>
    <message>
        <source>password.message</source>
        <translation>Deze PDF is beveiligd. Typ het wachtwoord om hem te openen.</translation>
    </message>
    <message>
        <source>password.placeholder</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>password.title</source>
        <translation>Met wachtwoord beveiligde PDF</translation>
    </message>
    <message>
        <source>password.unlock</source>
        <translation>Ontgrendelen</translation>
    </message>
    <message>
        <source>password.wrong</source>
        <translation>Het wachtwoord is onjuist. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>removeAnnotations.success</source>
        <translation>Annotaties verwijderd.</translation>
    </message>
    <message>
        <source>sanitize.success</source>
        <translation>Actieve inhoud verwijderd.</translation>
    </message>
    <message>
        <source>scalePages.alreadyUniform</source>
        <translation>Alle pagina’s hadden dat formaat al; er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>scalePages.success</source>
        <translation>Pagina’s geschaald.</translation>
    </message>
    <message>
        <source>sign.success</source>
        <translation>Handtekening geplaatst op pagina %1.</translation>
    </message>
    <message>
        <source>speak.noText</source>
        <translation>Er is geen tekst om voor te lezen.</translation>
    </message>
    <message>
        <source>speak.started</source>
        <translation>Wordt voorgelezen.</translation>
    </message>
    <message numerus="yes">
        <source>splitBySize.saved</source>
        <translation>
            <numerusform>%1 deel opgeslagen in ‘%2’.</numerusform>
            <numerusform>%1 delen opgeslagen in ‘%2’.</numerusform>
        </translation>
    </message>
    <message>
        <source>Subrayado aplicado.</source>
        <translation>Onderstreping toegepast.</translation>
    </message>
    <message>
        <source>suffix.extractedPages</source>
        <translation>-pagina’s</translation>
    </message>
    <message>
        <source>Tachado aplicado.</source>
        <translation>Doorhaling toegepast.</translation>
    </message>
    <message>
        <source>Texto añadido.</source>
        <translation>Tekst toegevoegd.</translation>
    </message>
    <message>
        <source>Texto libre</source>
        <translation>Vrije tekst</translation>
    </message>
    <message>
        <source>unsaved.alert.cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>unsaved.alert.dontSave</source>
        <translation>Niet opslaan</translation>
    </message>
    <message>
        <source>unsaved.alert.message</source>
        <translation>Je wijzigingen gaan verloren als je ze niet opslaat.</translation>
    </message>
    <message>
        <source>unsaved.alert.newWindow</source>
        <translation>Openen in een nieuw venster</translation>
    </message>
    <message>
        <source>unsaved.alert.save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>unsaved.alert.saveAs</source>
        <translation>Opslaan als…</translation>
    </message>
    <message>
        <source>unsaved.alert.title</source>
        <translation>Wijzigingen in ‘%1’ opslaan?</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>output.folderPanel.title</source>
        <translation>Doelmap</translation>
    </message>
    <message>
        <source>save.fixedFolderUnavailable</source>
        <translation>De vaste doelmap is niet beschikbaar. Kies waar je het bestand wilt opslaan.</translation>
    </message>
    <message>
        <source>category.organize</source>
        <translation>Ordenen</translation>
    </message>
    <message>
        <source>category.convert</source>
        <translation>Omzetten</translation>
    </message>
    <message>
        <source>category.edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>category.secure</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>tool.merge.title</source>
        <translation>PDF’s samenvoegen</translation>
    </message>
    <message>
        <source>tool.merge.subtitle</source>
        <translation>Voegt meerdere PDF’s samen tot één document.</translation>
    </message>
    <message>
        <source>tool.split.title</source>
        <translation>Splitsen</translation>
    </message>
    <message>
        <source>tool.split.subtitle</source>
        <translation>Verdeelt pagina’s of bereiken over nieuwe documenten.</translation>
    </message>
    <message>
        <source>tool.rotate.title</source>
        <translation>Pagina’s draaien</translation>
    </message>
    <message>
        <source>tool.rotate.subtitle</source>
        <translation>Draait de gekozen pagina’s in stappen van 90 graden.</translation>
    </message>
    <message>
        <source>tool.reorder.title</source>
        <translation>Pagina’s herschikken</translation>
    </message>
    <message>
        <source>tool.reorder.subtitle</source>
        <translation>Verandert de volgorde van de pagina’s.</translation>
    </message>
    <message>
        <source>tool.crop.title</source>
        <translation>Bijsnijden</translation>
    </message>
    <message>
        <source>tool.crop.subtitle</source>
        <translation>Snijdt de marges van de pagina’s bij.</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.title</source>
        <translation>Afbeeldingen naar PDF</translation>
    </message>
    <message>
        <source>tool.images-to-pdf.subtitle</source>
        <translation>Bundelt afbeeldingen in een PDF-document.</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.title</source>
        <translation>PDF naar afbeeldingen</translation>
    </message>
    <message>
        <source>tool.pdf-to-images.subtitle</source>
        <translation>Exporteert elke pagina als PNG- of JPEG-afbeelding.</translation>
    </message>
    <message>
        <source>tool.extract-text.title</source>
        <translation>Tekst extraheren</translation>
    </message>
    <message>
        <source>tool.extract-text.subtitle</source>
        <translation>Slaat de tekst van het document op als platte tekst.</translation>
    </message>
    <message>
        <source>tool.page-numbers.title</source>
        <translation>Paginanummers</translation>
    </message>
    <message>
        <source>tool.page-numbers.subtitle</source>
        <translation>Nummert de pagina’s in de stijl en op de plek die je kiest.</translation>
    </message>
    <message>
        <source>tool.header-footer.title</source>
        <translation>Koptekst en voettekst</translation>
    </message>
    <message>
        <source>tool.header-footer.subtitle</source>
        <translation>Voegt boven of onder elke pagina een tekst toe.</translation>
    </message>
    <message>
        <source>tool.watermark.title</source>
        <translation>Watermerk</translation>
    </message>
    <message>
        <source>tool.watermark.subtitle</source>
        <translation>Stempelt een tekst over de pagina’s.</translation>
    </message>
    <message>
        <source>tool.bookmarks.title</source>
        <translation>Bladwijzers</translation>
    </message>
    <message>
        <source>tool.bookmarks.subtitle</source>
        <translation>Maakt en bewerkt de bladwijzers van het document.</translation>
    </message>
    <message>
        <source>tool.protect.title</source>
        <translation>Beveiligen met wachtwoord</translation>
    </message>
    <message>
        <source>tool.protect.subtitle</source>
        <translation>Versleutelt het document en beperkt wat ermee mag.</translation>
    </message>
    <message>
        <source>tool.unlock.title</source>
        <translation>Wachtwoord verwijderen</translation>
    </message>
    <message>
        <source>tool.unlock.subtitle</source>
        <translation>Verwijdert het wachtwoord uit het geopende document.</translation>
    </message>
    <message>
        <source>tool.compress.title</source>
        <translation>Comprimeren</translation>
    </message>
    <message>
        <source>tool.compress.subtitle</source>
        <translation>Maakt het bestand kleiner.</translation>
    </message>
    <message>
        <source>tool.pdf-info.title</source>
        <translation>PDF-informatie</translation>
    </message>
    <message>
        <source>tool.pdf-info.subtitle</source>
        <translation>Toont de metagegevens, lettertypen en opbouw van het document.</translation>
    </message>
    <message>
        <source>tool.sanitize.title</source>
        <translation>Document opschonen</translation>
    </message>
    <message>
        <source>tool.sanitize.subtitle</source>
        <translation>Verwijdert scripts, automatische acties en andere actieve inhoud.</translation>
    </message>
    <message>
        <source>tool.remove-annotations.title</source>
        <translation>Annotaties verwijderen</translation>
    </message>
    <message>
        <source>tool.remove-annotations.subtitle</source>
        <translation>Wist opmerkingen, markeringen en andere annotaties.</translation>
    </message>
    <message>
        <source>tool.scale-pages.title</source>
        <translation>Pagina’s schalen</translation>
    </message>
    <message>
        <source>tool.scale-pages.subtitle</source>
        <translation>Past de pagina’s aan een ander papierformaat aan.</translation>
    </message>
    <message>
        <source>tool.n-up.title</source>
        <translation>Meerdere pagina’s per vel</translation>
    </message>
    <message>
        <source>tool.n-up.subtitle</source>
        <translation>Zet 2, 4 of meer pagina’s op elk vel.</translation>
    </message>
    <message>
        <source>tool.overlay.title</source>
        <translation>PDF als overlay toevoegen</translation>
    </message>
    <message>
        <source>tool.overlay.subtitle</source>
        <translation>Legt de pagina’s van een andere PDF over of onder deze.</translation>
    </message>
    <message>
        <source>tool.flatten.title</source>
        <translation>Plat maken</translation>
    </message>
    <message>
        <source>tool.flatten.subtitle</source>
        <translation>Maakt van formulieren en annotaties vaste pagina-inhoud.</translation>
    </message>
    <message>
        <source>tool.split-by-size.title</source>
        <translation>Splitsen op grootte</translation>
    </message>
    <message>
        <source>tool.split-by-size.subtitle</source>
        <translation>Verdeelt het document in delen tot een gekozen grootte.</translation>
    </message>
    <message>
        <source>tool.add-attachments.title</source>
        <translation>Bestanden bijvoegen</translation>
    </message>
    <message>
        <source>tool.add-attachments.subtitle</source>
        <translation>Sluit bestanden in de PDF in.</translation>
    </message>
    <message>
        <source>tool.sign.title</source>
        <translation>Visuele handtekening</translation>
    </message>
    <message>
        <source>tool.sign.subtitle</source>
        <translation>Plaatst de afbeelding van een handtekening op een pagina.</translation>
    </message>
    <message>
        <source>tool.image-convert.title</source>
        <translation>Afbeeldingen omzetten</translation>
    </message>
    <message>
        <source>tool.image-convert.subtitle</source>
        <translation>Wijzigt het formaat van PNG-, JPEG-, WebP- of SVG-afbeeldingen.</translation>
    </message>
    <message>
        <source>doc.onlyProtectionRemoved</source>
        <translation>De beveiliging is verwijderd; het hulpmiddel vond verder niets om te wijzigen.</translation>
    </message>
    <message>
        <source>print.noPages</source>
        <translation>Er zijn geen pagina’s gekozen om af te drukken.</translation>
    </message>
    <message>
        <source>print.progress</source>
        <translation>Pagina’s worden voorbereid voor afdrukken…</translation>
    </message>
    <message>
        <source>print.failed</source>
        <translation>Het document kon niet worden afgedrukt: %1</translation>
    </message>
    <message>
        <source>doc.add.needsPassword</source>
        <translation>‘%1’ heeft een wachtwoord nodig. Open en ontgrendel het bestand eerst.</translation>
    </message>
    <message>
        <source>doc.open.notPdf</source>
        <translation>‘%1’ kan niet worden geopend: het is geen PDF of het is beschadigd.</translation>
    </message>
    <message>
        <source>doc.open.unreadable</source>
        <translation>‘%1’ kan niet worden geopend: %2</translation>
    </message>
</context>
</TS>
