<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>menu.file</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>menu.edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>menu.view</source>
        <translation>&amp;Vista</translation>
    </message>
    <message>
        <source>menu.window</source>
        <translation>F&amp;inestra</translation>
    </message>
    <message>
        <source>menu.help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>menu.newWindow</source>
        <translation>Nuova finestra</translation>
    </message>
    <message>
        <source>Abrir…</source>
        <translation>Apri…</translation>
    </message>
    <message>
        <source>recent.menu</source>
        <translation>Apri recenti</translation>
    </message>
    <message>
        <source>recent.empty</source>
        <translation>Nessun documento recente</translation>
    </message>
    <message>
        <source>recent.clear</source>
        <translation>Cancella menu</translation>
    </message>
    <message>
        <source>menu.quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>menu.redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>menu.cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>menu.copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>menu.paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>menu.selectAll</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>search.find</source>
        <translation>Trova…</translation>
    </message>
    <message>
        <source>menu.settings</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>view.mode.singlePage</source>
        <translation>Pagina singola</translation>
    </message>
    <message>
        <source>view.mode.continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>view.mode.twoUp</source>
        <translation>Due pagine</translation>
    </message>
    <message>
        <source>view.mode.twoUpContinuous</source>
        <translation>Due pagine continue</translation>
    </message>
    <message>
        <source>view.coverPage</source>
        <translation>Pagina di copertina</translation>
    </message>
    <message>
        <source>view.actualSize</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>view.fitWindow</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>view.firstPage</source>
        <translation>Prima pagina</translation>
    </message>
    <message>
        <source>view.previousPage</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>view.nextPage</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>view.lastPage</source>
        <translation>Ultima pagina</translation>
    </message>
    <message>
        <source>view.speak</source>
        <translation>Leggi ad alta voce</translation>
    </message>
    <message>
        <source>view.pauseSpeaking</source>
        <translation>Metti in pausa la lettura</translation>
    </message>
    <message>
        <source>view.resumeSpeaking</source>
        <translation>Riprendi la lettura</translation>
    </message>
    <message>
        <source>view.stopSpeaking</source>
        <translation>Interrompi la lettura</translation>
    </message>
    <message>
        <source>batch.menuItem</source>
        <translation>Elaborazione in serie…</translation>
    </message>
    <message>
        <source>certSign.menuItem</source>
        <translation>Firma con certificato…</translation>
    </message>
    <message>
        <source>tab.next</source>
        <translation>Scheda successiva</translation>
    </message>
    <message>
        <source>tab.previous</source>
        <translation>Scheda precedente</translation>
    </message>
    <message>
        <source>about.menuTitle</source>
        <translation>Informazioni su Tessary</translation>
    </message>
    <message>
        <source>quit.batchRunning.title</source>
        <translation>Elaborazione in corso</translation>
    </message>
    <message>
        <source>quit.batchRunning.message</source>
        <translation>Se esci ora, i file rimanenti non verranno elaborati.</translation>
    </message>
    <message>
        <source>quit.batchRunning.quit</source>
        <translation>Esci comunque</translation>
    </message>
    <message>
        <source>menu.tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
</context>
</TS>
