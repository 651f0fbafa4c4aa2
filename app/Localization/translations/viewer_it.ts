<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Amarillo</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>annotate.selected.hint</source>
        <translation>Annotazione selezionata: trascinala per spostarla o premi Canc per eliminarla.</translation>
    </message>
    <message>
        <source>Anotación eliminada.</source>
        <translation>Annotazione eliminata.</translation>
    </message>
    <message>
        <source>Anotación movida.</source>
        <translation>Annotazione spostata.</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Dibujar</source>
        <translation>Disegna</translation>
    </message>
    <message>
        <source>Hecho</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>link.open.confirm</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>link.open.message</source>
        <translation>%1 verrà aperto nell’app predefinita.</translation>
    </message>
    <message>
        <source>link.open.title</source>
        <translation>Aprire il link?</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Nueva nota</source>
        <translation>Nuova nota</translation>
    </message>
    <message>
        <source>Resaltar</source>
        <translation>Evidenzia</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Rosa</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Salir del modo anotación</source>
        <translation>Esci dalla modalità annotazione</translation>
    </message>
    <message>
        <source>search.counter</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>search.findNext</source>
        <translation>Risultato successivo</translation>
    </message>
    <message>
        <source>search.findPrevious</source>
        <translation>Risultato precedente</translation>
    </message>
    <message>
        <source>search.noResults</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>search.placeholder</source>
        <translation>Cerca nel documento</translation>
    </message>
    <message>
        <source>Subrayar</source>
        <translation>Sottolinea</translation>
    </message>
    <message>
        <source>Tachar</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>viewer.pagesArea</source>
        <translation>Pagine del documento</translation>
    </message>
    <message numerus="yes">
        <source>search.searching</source>
        <translation>
            <numerusform>Ricerca… %1 trovato</numerusform>
            <numerusform>Ricerca… %1 trovati</numerusform>
        </translation>
    </message>
    <message>
        <source>viewer.pageUndrawable</source>
        <translation>Questa pagina non può essere mostrata: disegnarla richiederebbe più memoria di quella consentita per una pagina.</translation>
    </message>
</context>
</TS>
