<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>watch.body</source>
        <translation>Pick a folder and a preset: every new PDF that arrives in the folder while Tessary is open goes through the preset, and the result is saved in a subfolder. The originals are left untouched.</translation>
    </message>
    <message>
        <source>watch.needsPreset</source>
        <translation>Save a preset on the Run tab first; then you can watch folders with it.</translation>
    </message>
    <message>
        <source>watch.empty</source>
        <translation>No folders are watched yet.</translation>
    </message>
    <message>
        <source>watch.add</source>
        <translation>Watch a folder</translation>
    </message>
    <message>
        <source>watch.needsPasswordNote</source>
        <translation>Presets that protect ask for a password on every run, so they cannot watch folders.</translation>
    </message>
    <message>
        <source>watch.lossyNote</source>
        <translation>Flattening, several pages per sheet and scaling pages change the pages for good: the result cannot be undone.</translation>
    </message>
    <message>
        <source>watch.toggle</source>
        <translation>Watch %1</translation>
    </message>
    <message>
        <source>watch.presetMissingShort</source>
        <translation>Preset deleted</translation>
    </message>
    <message>
        <source>watch.rowSubtitle</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>watch.choosePrompt</source>
        <translation>Choose the folder to watch</translation>
    </message>
    <message>
        <source>preset.needsPasswordLabel</source>
        <translation>%1 (needs a password)</translation>
    </message>
    <message>
        <source>preset.lossyLabel</source>
        <translation>%1 (changes pages for good)</translation>
    </message>
    <message>
        <source>watch.outputFolderDefault</source>
        <translation>Processed</translation>
    </message>
    <message>
        <source>watch.presetMissing</source>
        <translation>A folder is no longer watched: its preset no longer exists.</translation>
    </message>
    <message>
        <source>watch.needsPassword</source>
        <translation>“%1” needs a password, so it cannot watch folders.</translation>
    </message>
    <message>
        <source>watch.permissionLost</source>
        <translation>%1 cannot be opened: it is missing, in the trash or you don’t have permission. Watching resumes when you turn it back on.</translation>
    </message>
    <message>
        <source>watch.bookmarkFailed</source>
        <translation>The folder could not be added: it cannot be read.</translation>
    </message>
    <message>
        <source>quit.watching.title</source>
        <translation>Stop watching folders?</translation>
    </message>
    <message>
        <source>quit.watching.quit</source>
        <translation>Quit</translation>
    </message>
    <message numerus="yes">
        <source>watch.processed</source>
        <translation>
            <numerusform>%1 file processed from %2</numerusform>
            <numerusform>%1 files processed from %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quit.watching.message</source>
        <translation>
            <numerusform>%1 folder is watched. After quitting, new PDFs are not processed until Tessary is opened again.</numerusform>
            <numerusform>%1 folders are watched. After quitting, new PDFs are not processed until Tessary is opened again.</numerusform>
        </translation>
    </message>
</context>
</TS>
