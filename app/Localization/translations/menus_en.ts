<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>menu.file</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>menu.edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>menu.view</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>menu.window</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>menu.help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>menu.newWindow</source>
        <translation>New Window</translation>
    </message>
    <message>
        <source>Abrir…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>recent.menu</source>
        <translation>Open Recent</translation>
    </message>
    <message>
        <source>recent.empty</source>
        <translation>No Recent Documents</translation>
    </message>
    <message>
        <source>recent.clear</source>
        <translation>Clear Menu</translation>
    </message>
    <message>
        <source>menu.quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>menu.redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>menu.cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>menu.copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>menu.paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>menu.selectAll</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>search.find</source>
        <translation>Find…</translation>
    </message>
    <message>
        <source>menu.settings</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>view.mode.singlePage</source>
        <translation>Single Page</translation>
    </message>
    <message>
        <source>view.mode.continuous</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>view.mode.twoUp</source>
        <translation>Two Pages</translation>
    </message>
    <message>
        <source>view.mode.twoUpContinuous</source>
        <translation>Two Pages Continuous</translation>
    </message>
    <message>
        <source>view.coverPage</source>
        <translation>Cover Page</translation>
    </message>
    <message>
        <source>view.actualSize</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>view.fitWindow</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <source>view.firstPage</source>
        <translation>First Page</translation>
    </message>
    <message>
        <source>view.previousPage</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <source>view.nextPage</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>view.lastPage</source>
        <translation>Last Page</translation>
    </message>
    <message>
        <source>view.speak</source>
        <translation>Read Aloud</translation>
    </message>
    <message>
        <source>view.pauseSpeaking</source>
        <translation>Pause Reading</translation>
    </message>
    <message>
        <source>view.resumeSpeaking</source>
        <translation>Resume Reading</translation>
    </message>
    <message>
        <source>view.stopSpeaking</source>
        <translation>Stop Reading</translation>
    </message>
    <message>
        <source>batch.menuItem</source>
        <translation>Batch Processing…</translation>
    </message>
    <message>
        <source>certSign.menuItem</source>
        <translation>Sign with Certificate…</translation>
    </message>
    <message>
        <source>tab.next</source>
        <translation>Next Tab</translation>
    </message>
    <message>
        <source>tab.previous</source>
        <translation>Previous Tab</translation>
    </message>
    <message>
        <source>about.menuTitle</source>
        <translation>About Tessary</translation>
    </message>
    <message>
        <source>quit.batchRunning.title</source>
        <translation>A batch is running</translation>
    </message>
    <message>
        <source>quit.batchRunning.message</source>
        <translation>If you quit now, the remaining files will not be processed.</translation>
    </message>
    <message>
        <source>quit.batchRunning.quit</source>
        <translation>Quit Anyway</translation>
    </message>
    <message>
        <source>menu.tools</source>
        <translation>&amp;Tools</translation>
    </message>
</context>
</TS>
