<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>menu.file</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>menu.edit</source>
        <translation>B&amp;ewerken</translation>
    </message>
    <message>
        <source>menu.view</source>
        <translation>Bee&amp;ld</translation>
    </message>
    <message>
        <source>menu.window</source>
        <translation>&amp;Venster</translation>
    </message>
    <message>
        <source>menu.help</source>
        <translation>Hel&amp;p</translation>
    </message>
    <message>
        <source>menu.newWindow</source>
        <translation>Nieuw venster</translation>
    </message>
    <message>
        <source>Abrir…</source>
        <translation>Openen…</translation>
    </message>
    <message>
        <source>recent.menu</source>
        <translation>Recente openen</translation>
    </message>
    <message>
        <source>recent.empty</source>
        <translation>Geen recente documenten</translation>
    </message>
    <message>
        <source>recent.clear</source>
        <translation>Menu wissen</translation>
    </message>
    <message>
        <source>menu.quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>menu.redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>menu.cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>menu.copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>menu.paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>menu.selectAll</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>search.find</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>menu.settings</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>view.mode.singlePage</source>
        <translation>Enkele pagina</translation>
    </message>
    <message>
        <source>view.mode.continuous</source>
        <translation>Doorlopend</translation>
    </message>
    <message>
        <source>view.mode.twoUp</source>
        <translation>Twee pagina’s</translation>
    </message>
    <message>
        <source>view.mode.twoUpContinuous</source>
        <translation>Twee pagina’s doorlopend</translation>
    </message>
    <message>
        <source>view.coverPage</source>
        <translation>Voorblad</translation>
    </message>
    <message>
        <source>view.actualSize</source>
        <translation>Ware grootte</translation>
    </message>
    <message>
        <source>view.fitWindow</source>
        <translation>Passend in venster</translation>
    </message>
    <message>
        <source>view.firstPage</source>
        <translation>Eerste pagina</translation>
    </message>
    <message>
        <source>view.previousPage</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>view.nextPage</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>view.lastPage</source>
        <translation>Laatste pagina</translation>
    </message>
    <message>
        <source>view.speak</source>
        <translation>Voorlezen</translation>
    </message>
    <message>
        <source>view.pauseSpeaking</source>
        <translation>Voorlezen pauzeren</translation>
    </message>
    <message>
        <source>view.resumeSpeaking</source>
        <translation>Voorlezen hervatten</translation>
    </message>
    <message>
        <source>view.stopSpeaking</source>
        <translation>Voorlezen stoppen</translation>
    </message>
    <message>
        <source>batch.menuItem</source>
        <translation>Batchverwerking…</translation>
    </message>
    <message>
        <source>certSign.menuItem</source>
        <translation>Ondertekenen met certificaat…</translation>
    </message>
    <message>
        <source>tab.next</source>
        <translation>Volgend tabblad</translation>
    </message>
    <message>
        <source>tab.previous</source>
        <translation>Vorig tabblad</translation>
    </message>
    <message>
        <source>about.menuTitle</source>
        <translation>Over Tessary</translation>
    </message>
    <message>
        <source>quit.batchRunning.title</source>
        <translation>Er loopt een batch</translation>
    </message>
    <message>
        <source>quit.batchRunning.message</source>
        <translation>Als je nu stopt, worden de overige bestanden niet verwerkt.</translation>
    </message>
    <message>
        <source>quit.batchRunning.quit</source>
        <translation>Toch afsluiten</translation>
    </message>
    <message>
        <source>menu.tools</source>
        <translation>&amp;Hulpmiddelen</translation>
    </message>
</context>
</TS>
