<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>position.topLeft</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>position.topCenter</source>
        <translation>In alto al centro</translation>
    </message>
    <message>
        <source>position.topRight</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>position.bottomLeft</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>position.bottomCenter</source>
        <translation>In basso al centro</translation>
    </message>
    <message>
        <source>position.bottomRight</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>position.center</source>
        <translation>Centro della pagina</translation>
    </message>
    <message>
        <source>align.left</source>
        <translation>A sinistra</translation>
    </message>
    <message>
        <source>align.center</source>
        <translation>Centrato</translation>
    </message>
    <message>
        <source>align.right</source>
        <translation>A destra</translation>
    </message>
    <message>
        <source>common.fontSizeStepper</source>
        <translation>Dimensione del testo: %1 pt</translation>
    </message>
    <message>
        <source>watermark.defaultText</source>
        <translation>RISERVATO</translation>
    </message>
    <message>
        <source>watermark.angleStepper</source>
        <translation>Angolo: %1°</translation>
    </message>
    <message>
        <source>Plantilla</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Posición</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Numerar páginas</source>
        <translation>Numera le pagine</translation>
    </message>
    <message>
        <source>Numerando…</source>
        <translation>Numerazione in corso…</translation>
    </message>
    <message>
        <source>Cabecera</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>(vacío = sin cabecera)</source>
        <translation>(vuoto = nessuna intestazione)</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Piè di pagina</translation>
    </message>
    <message>
        <source>(vacío = sin pie)</source>
        <translation>(vuoto = nessun piè di pagina)</translation>
    </message>
    <message>
        <source>Alineación</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Rotación personalizada</source>
        <translation>Angolo personalizzato</translation>
    </message>
    <message>
        <source>Aplicar marca de agua</source>
        <translation>Aggiungi filigrana</translation>
    </message>
    <message>
        <source>Contraseña de usuario (obligatoria)</source>
        <translation>Password utente (obbligatoria)</translation>
    </message>
    <message>
        <source>protect.repeatUserPassword</source>
        <translation>Ripeti la password utente</translation>
    </message>
    <message>
        <source>protect.passwordsDiffer</source>
        <translation>Le due password non coincidono.</translation>
    </message>
    <message>
        <source>Contraseña de propietario (opcional)</source>
        <translation>Password proprietario (facoltativa)</translation>
    </message>
    <message>
        <source>igual que la de usuario</source>
        <translation>uguale alla password utente</translation>
    </message>
    <message>
        <source>Proteger PDF</source>
        <translation>Proteggi PDF</translation>
    </message>
    <message>
        <source>Cifrando…</source>
        <translation>Cifratura in corso…</translation>
    </message>
    <message>
        <source>unlock.currentPassword</source>
        <translation>Password attuale del documento</translation>
    </message>
    <message>
        <source>Desbloquear PDF</source>
        <translation>Sblocca PDF</translation>
    </message>
    <message>
        <source>Descifrando…</source>
        <translation>Decifratura in corso…</translation>
    </message>
    <message>
        <source>unlock.notProtected</source>
        <translation>Questo PDF non è protetto da password.</translation>
    </message>
</context>
</TS>
