<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.error.noCertificate</source>
        <translation>Manca il certificato del firmatario.</translation>
    </message>
    <message>
        <source>certSign.error.emptySignature</source>
        <translation>La firma generata è vuota.</translation>
    </message>
    <message>
        <source>certSign.error.unknown</source>
        <translation>Errore sconosciuto.</translation>
    </message>
    <message>
        <source>certSign.unknownSubject</source>
        <translation>Certificato senza nome</translation>
    </message>
    <message>
        <source>certSign.error.noPrivateKey</source>
        <translation>Impossibile leggere la chiave privata del certificato.</translation>
    </message>
    <message>
        <source>certSign.error.signatureFailed</source>
        <translation>Impossibile creare la firma: %1</translation>
    </message>
    <message>
        <source>certSign.error.badPassphrase</source>
        <translation>La password del file del certificato non è corretta.</translation>
    </message>
    <message>
        <source>certSign.error.noIdentityInFile</source>
        <translation>Non c’è alcun certificato con la relativa chiave privata per firmare.</translation>
    </message>
    <message>
        <source>certSign.error.unsupportedAlgorithm</source>
        <translation>La chiave di questo certificato non supporta il tipo di firma richiesto.</translation>
    </message>
    <message>
        <source>certSign.error.signatureMismatch</source>
        <translation>La firma non corrisponde al certificato; non è stato creato alcun documento.</translation>
    </message>
    <message>
        <source>certSign.error.importFailed</source>
        <translation>Impossibile leggere il file del certificato.</translation>
    </message>
    <message>
        <source>certSign.error.persistFailed</source>
        <translation>Impossibile conservare il certificato nel portachiavi; la prossima volta dovrai scegliere di nuovo il file.</translation>
    </message>
    <message>
        <source>certSign.error.forgetFailed</source>
        <translation>Impossibile rimuovere il certificato dal portachiavi; è ancora conservato.</translation>
    </message>
    <message>
        <source>certSign.error.withStatus</source>
        <translation>%1 (codice %2)</translation>
    </message>
</context>
</TS>
