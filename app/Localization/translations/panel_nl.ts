<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Herramientas</source>
        <translation>Hulpmiddelen</translation>
    </message>
    <message>
        <source>toolsearch.placeholder</source>
        <translation>Hulpmiddelen zoeken</translation>
    </message>
    <message>
        <source>Limpiar</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Elige una herramienta para ver sus opciones.</source>
        <translation>Kies een hulpmiddel om de opties te zien.</translation>
    </message>
    <message>
        <source>toolsearch.noResults</source>
        <translation>Geen hulpmiddel komt overeen met de zoekopdracht.</translation>
    </message>
    <message>
        <source>Expandido</source>
        <translation>Uitgevouwen</translation>
    </message>
    <message>
        <source>Colapsado</source>
        <translation>Samengevouwen</translation>
    </message>
    <message>
        <source>Procesado 100% en este dispositivo — cero red</source>
        <translation>100% op dit apparaat verwerkt — geen netwerk</translation>
    </message>
    <message>
        <source>file.removeNamed</source>
        <translation>‘%1’ verwijderen</translation>
    </message>
    <message>
        <source>Se aplicará a todas las páginas.</source>
        <translation>Geldt voor alle pagina’s.</translation>
    </message>
    <message>
        <source>tools.formUnavailable</source>
        <translation>De opties van dit hulpmiddel zijn in deze versie niet beschikbaar.</translation>
    </message>
    <message numerus="yes">
        <source>doc.scope.selectedPages</source>
        <translation>
            <numerusform>Geldt voor %1 geselecteerde pagina.</numerusform>
            <numerusform>Geldt voor %1 geselecteerde pagina’s.</numerusform>
        </translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Este archivo nunca sale de tu Mac. La app no hace ninguna petición de red al procesarlo.</source>
        <translation>Dit bestand verlaat je computer nooit. De app doet geen netwerkverzoek bij het verwerken.</translation>
    </message>
    <message>
        <source>¿Borrar las páginas seleccionadas?</source>
        <translation>Geselecteerde pagina’s verwijderen?</translation>
    </message>
    <message>
        <source>toolsPanel.close</source>
        <translation>Het gereedschapspaneel sluiten</translation>
    </message>
</context>
</TS>
