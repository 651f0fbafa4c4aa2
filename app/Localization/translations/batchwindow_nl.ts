<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>batch.tabRun</source>
        <translation>Verwerken</translation>
    </message>
    <message>
        <source>batch.tabWatched</source>
        <translation>Bewaakte mappen</translation>
    </message>
    <message>
        <source>preset.nameTitle</source>
        <translation>Voorinstelling opslaan</translation>
    </message>
    <message>
        <source>preset.namePlaceholder</source>
        <translation>Naam van de voorinstelling</translation>
    </message>
    <message>
        <source>preset.nameBody</source>
        <translation>De huidige stappen worden onder deze naam opgeslagen, om opnieuw te gebruiken of in een bewaakte map.</translation>
    </message>
    <message>
        <source>batch.passwordTitle</source>
        <translation>Wachtwoord voor de beveiliging</translation>
    </message>
    <message>
        <source>batch.passwordPlaceholder</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>batch.passwordBody</source>
        <translation>Elke resulterende PDF wordt met dit wachtwoord versleuteld. Het wordt nergens opgeslagen.</translation>
    </message>
    <message>
        <source>batch.run</source>
        <translation>Verwerken</translation>
    </message>
    <message numerus="yes">
        <source>batch.runCount</source>
        <translation>
            <numerusform>%1 bestand verwerken</numerusform>
            <numerusform>%1 bestanden verwerken</numerusform>
        </translation>
    </message>
    <message>
        <source>preset.menu</source>
        <translation>Voorinstellingen</translation>
    </message>
    <message>
        <source>preset.delete</source>
        <translation>‘%1’ verwijderen</translation>
    </message>
    <message>
        <source>preset.delete.confirmTitle</source>
        <translation>Voorinstelling ‘%1’ verwijderen?</translation>
    </message>
    <message>
        <source>preset.delete.confirmMessage</source>
        <translation>Bewaakte mappen die ze gebruiken, verwerken dan geen bestanden meer. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>preset.saveCurrent</source>
        <translation>Opslaan als voorinstelling…</translation>
    </message>
    <message>
        <source>batch.stepsTitle</source>
        <translation>1. Stappen</translation>
    </message>
    <message>
        <source>batch.addStep</source>
        <translation>+ Stap toevoegen</translation>
    </message>
    <message>
        <source>batch.chainNote</source>
        <translation>De stappen worden op volgorde, van boven naar beneden, op elk bestand toegepast.</translation>
    </message>
    <message>
        <source>batch.lossyNote</source>
        <translation>Plat maken, meerdere pagina’s per vel en pagina’s schalen veranderen de resultaten onomkeerbaar.</translation>
    </message>
    <message>
        <source>batch.protectLastNote</source>
        <translation>Beveiligen moet de laatste stap zijn: latere stappen kunnen een versleutelde PDF niet openen en mislukken.</translation>
    </message>
    <message>
        <source>batch.stepNumber</source>
        <translation>Stap %1</translation>
    </message>
    <message>
        <source>batch.moveStepUp</source>
        <translation>Stap omhoog</translation>
    </message>
    <message>
        <source>batch.moveStepDown</source>
        <translation>Stap omlaag</translation>
    </message>
    <message>
        <source>batch.removeStep</source>
        <translation>Stap verwijderen</translation>
    </message>
    <message>
        <source>batch.protectNote</source>
        <translation>Het wachtwoord wordt bij de start gevraagd en nooit opgeslagen.</translation>
    </message>
    <message>
        <source>batch.removeComments</source>
        <translation>Opmerkingen en notities</translation>
    </message>
    <message>
        <source>batch.removeMarks</source>
        <translation>Markeringen en aanduidingen</translation>
    </message>
    <message>
        <source>batch.removeStamps</source>
        <translation>Stempels</translation>
    </message>
    <message>
        <source>batch.removeLinks</source>
        <translation>Koppelingen</translation>
    </message>
    <message>
        <source>batch.flattenForms</source>
        <translation>Formuliervelden</translation>
    </message>
    <message>
        <source>batch.flattenAnnotations</source>
        <translation>Annotaties</translation>
    </message>
    <message>
        <source>batch.flattenNothing</source>
        <translation>Vink minstens één optie aan, anders mislukt elk bestand bij deze stap.</translation>
    </message>
    <message>
        <source>batch.step2</source>
        <translation>2. Bestanden</translation>
    </message>
    <message>
        <source>batch.clear</source>
        <translation>Leegmaken</translation>
    </message>
    <message>
        <source>batch.dropHint</source>
        <translation>Sleep PDF’s hierheen of kies ze</translation>
    </message>
    <message>
        <source>batch.pickFiles</source>
        <translation>Bestanden kiezen…</translation>
    </message>
    <message numerus="yes">
        <source>batch.fileCount</source>
        <translation>
            <numerusform>%1 bestand</numerusform>
            <numerusform>%1 bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.step3</source>
        <translation>3. Bestemming</translation>
    </message>
    <message>
        <source>batch.chooseFolderButton</source>
        <translation>Doelmap kiezen…</translation>
    </message>
    <message>
        <source>batch.safetyNote</source>
        <translation>De originelen blijven ongewijzigd: elk resultaat is een nieuw bestand en vervangt nooit een ander.</translation>
    </message>
    <message numerus="yes">
        <source>batch.progressCount</source>
        <translation>
            <numerusform>%1 van %2</numerusform>
            <numerusform>%1 van %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done</source>
        <translation>
            <numerusform>%1 bestand klaar · %2</numerusform>
            <numerusform>%1 bestanden klaar · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done/%2</source>
        <translation>
            <numerusform>%2 mislukt</numerusform>
            <numerusform>%2 mislukt</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.revealInFinder</source>
        <translation>Tonen in map</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Verwijderen</translation>
    </message>
    <message numerus="yes">
        <source>batch.notReached</source>
        <translation>
            <numerusform>geannuleerd: %1 bestand niet verwerkt</numerusform>
            <numerusform>geannuleerd: %1 bestanden niet verwerkt</numerusform>
        </translation>
    </message>
</context>
</TS>
