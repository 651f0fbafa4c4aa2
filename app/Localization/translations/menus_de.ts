<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>menu.file</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>menu.edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>menu.view</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>menu.window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>menu.help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>menu.newWindow</source>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <source>Abrir…</source>
        <translation>Öffnen …</translation>
    </message>
    <message>
        <source>recent.menu</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>recent.empty</source>
        <translation>Keine zuletzt verwendeten Dokumente</translation>
    </message>
    <message>
        <source>recent.clear</source>
        <translation>Menü leeren</translation>
    </message>
    <message>
        <source>menu.quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>menu.redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>menu.cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>menu.copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>menu.paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>menu.selectAll</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>search.find</source>
        <translation>Suchen …</translation>
    </message>
    <message>
        <source>menu.settings</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>view.mode.singlePage</source>
        <translation>Einzelne Seite</translation>
    </message>
    <message>
        <source>view.mode.continuous</source>
        <translation>Fortlaufend</translation>
    </message>
    <message>
        <source>view.mode.twoUp</source>
        <translation>Zwei Seiten</translation>
    </message>
    <message>
        <source>view.mode.twoUpContinuous</source>
        <translation>Zwei Seiten fortlaufend</translation>
    </message>
    <message>
        <source>view.coverPage</source>
        <translation>Titelseite</translation>
    </message>
    <message>
        <source>view.actualSize</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>view.fitWindow</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>view.firstPage</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>view.previousPage</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>view.nextPage</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>view.lastPage</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>view.speak</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>view.pauseSpeaking</source>
        <translation>Vorlesen anhalten</translation>
    </message>
    <message>
        <source>view.resumeSpeaking</source>
        <translation>Vorlesen fortsetzen</translation>
    </message>
    <message>
        <source>view.stopSpeaking</source>
        <translation>Vorlesen beenden</translation>
    </message>
    <message>
        <source>batch.menuItem</source>
        <translation>Stapelverarbeitung …</translation>
    </message>
    <message>
        <source>certSign.menuItem</source>
        <translation>Mit Zertifikat signieren …</translation>
    </message>
    <message>
        <source>tab.next</source>
        <translation>Nächster Tab</translation>
    </message>
    <message>
        <source>tab.previous</source>
        <translation>Vorheriger Tab</translation>
    </message>
    <message>
        <source>about.menuTitle</source>
        <translation>Über Tessary</translation>
    </message>
    <message>
        <source>quit.batchRunning.title</source>
        <translation>Eine Stapelverarbeitung läuft</translation>
    </message>
    <message>
        <source>quit.batchRunning.message</source>
        <translation>Wenn Sie jetzt beenden, werden die übrigen Dateien nicht verarbeitet.</translation>
    </message>
    <message>
        <source>quit.batchRunning.quit</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>menu.tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
</context>
</TS>
