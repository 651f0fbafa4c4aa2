<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Herramientas</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>toolsearch.placeholder</source>
        <translation>Cerca strumenti</translation>
    </message>
    <message>
        <source>Limpiar</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Elige una herramienta para ver sus opciones.</source>
        <translation>Scegli uno strumento per vederne le opzioni.</translation>
    </message>
    <message>
        <source>toolsearch.noResults</source>
        <translation>Nessuno strumento corrisponde alla ricerca.</translation>
    </message>
    <message>
        <source>Expandido</source>
        <translation>Espanso</translation>
    </message>
    <message>
        <source>Colapsado</source>
        <translation>Compresso</translation>
    </message>
    <message>
        <source>Procesado 100% en este dispositivo — cero red</source>
        <translation>Elaborato al 100% su questo dispositivo, senza connessione di rete</translation>
    </message>
    <message>
        <source>file.removeNamed</source>
        <translation>Rimuovi «%1»</translation>
    </message>
    <message>
        <source>Se aplicará a todas las páginas.</source>
        <translation>Verrà applicato a tutte le pagine.</translation>
    </message>
    <message>
        <source>tools.formUnavailable</source>
        <translation>Le opzioni di questo strumento non sono disponibili in questa versione.</translation>
    </message>
    <message numerus="yes">
        <source>doc.scope.selectedPages</source>
        <translation>
            <numerusform>Verrà applicato a %1 pagina selezionata.</numerusform>
            <numerusform>Verrà applicato a %1 pagine selezionate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Este archivo nunca sale de tu Mac. La app no hace ninguna petición de red al procesarlo.</source>
        <translation>Questo file non lascia mai il tuo computer. L’app non effettua alcuna richiesta di rete per elaborarlo.</translation>
    </message>
    <message>
        <source>¿Borrar las páginas seleccionadas?</source>
        <translation>Eliminare le pagine selezionate?</translation>
    </message>
    <message>
        <source>toolsPanel.close</source>
        <translation>Chiudi il pannello degli strumenti</translation>
    </message>
</context>
</TS>
