<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>file.readFailed</source>
        <translation>Impossibile leggere «%1»: %2</translation>
    </message>
    <message>
        <source>file.writeFailed</source>
        <translation>Impossibile scrivere «%1»: %2</translation>
    </message>
    <message>
        <source>file.writeFailedIn</source>
        <translation>Impossibile scrivere nella cartella «%1»: %2</translation>
    </message>
    <message>
        <source>file.failed</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>file.error.permission</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>file.error.notFound</source>
        <translation>il file o la cartella non esiste</translation>
    </message>
    <message>
        <source>file.error.notFolder</source>
        <translation>una parte del percorso non è una cartella</translation>
    </message>
    <message>
        <source>file.error.isFolder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>file.error.noSpace</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>file.error.readOnly</source>
        <translation>il disco è di sola lettura</translation>
    </message>
    <message>
        <source>file.error.nameTooLong</source>
        <translation>il nome è troppo lungo</translation>
    </message>
    <message>
        <source>file.error.noFreeName</source>
        <translation>tutti i nomi liberi sono occupati</translation>
    </message>
    <message>
        <source>file.error.linkLoop</source>
        <translation>troppi collegamenti simbolici</translation>
    </message>
    <message>
        <source>file.error.io</source>
        <translation>il disco ha segnalato un errore di lettura o scrittura</translation>
    </message>
    <message>
        <source>file.error.notRestored</source>
        <translation>%1, e non è stato possibile ripristinare il contenuto precedente (%2): il file potrebbe essere incompleto</translation>
    </message>
    <message>
        <source>file.error.other</source>
        <translation>errore di sistema %1</translation>
    </message>
</context>
</TS>
