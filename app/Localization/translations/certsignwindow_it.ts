<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.subtitle</source>
        <translation>Firma un PDF con il tuo certificato digitale (PAdES).</translation>
    </message>
    <message>
        <source>certSign.notVisualSignature</source>
        <translation>È una firma digitale all’interno del file, non una firma disegnata sulla pagina.</translation>
    </message>
    <message>
        <source>certSign.qualifiedDependsOnCert</source>
        <translation>Che la firma valga come qualificata dipende dal tuo certificato e da chi lo ha emesso.</translation>
    </message>
    <message>
        <source>certSign.noTimestamp</source>
        <translation>Non viene aggiunta alcuna marca temporale di un’autorità attendibile.</translation>
    </message>
    <message>
        <source>certSign.documentTitle</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>certSign.pickPdfTitle</source>
        <translation>Scegli il PDF da firmare</translation>
    </message>
    <message>
        <source>certSign.pickPdfSubtitle</source>
        <translation>Viene creata una copia firmata; l’originale resta invariato.</translation>
    </message>
    <message>
        <source>certSign.certificateTitle</source>
        <translation>Certificato</translation>
    </message>
    <message>
        <source>certSign.sourceFile</source>
        <translation>File PKCS#12</translation>
    </message>
    <message>
        <source>certSign.sourceKeychain</source>
        <translation>Portachiavi</translation>
    </message>
    <message>
        <source>certSign.fileSourceNote</source>
        <translation>Usa un file .p12 o .pfx con la sua passphrase. Il file viene solo letto.</translation>
    </message>
    <message>
        <source>certSign.pickP12</source>
        <translation>Scegli certificato…</translation>
    </message>
    <message>
        <source>certSign.passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>certSign.remember</source>
        <translation>Ricorda questo certificato nel portachiavi</translation>
    </message>
    <message>
        <source>certSign.rememberNote</source>
        <translation>Il certificato e la sua passphrase vengono conservati nel portachiavi del desktop, mai in un file o nelle impostazioni. Potrai dimenticarlo in seguito.</translation>
    </message>
    <message>
        <source>certSign.keychainWarning</source>
        <translation>Firma solo con un certificato che ti appartiene. Potrebbe esserti chiesto di sbloccare il portachiavi.</translation>
    </message>
    <message>
        <source>certSign.scanKeychain</source>
        <translation>Cerca certificati</translation>
    </message>
    <message numerus="yes">
        <source>certSign.foundIdentities</source>
        <translation>
            <numerusform>%1 certificato trovato</numerusform>
            <numerusform>%1 certificati trovati</numerusform>
        </translation>
    </message>
    <message>
        <source>certSign.scanning</source>
        <translation>Ricerca in corso…</translation>
    </message>
    <message>
        <source>certSign.chooseIdentity</source>
        <translation>Certificato per firmare</translation>
    </message>
    <message>
        <source>certSign.chooseIdentityNone</source>
        <translation>Scegli un certificato</translation>
    </message>
    <message>
        <source>certSign.expiredWarning</source>
        <translation>Questo certificato è scaduto; le firme fatte con esso potrebbero non essere accettate.</translation>
    </message>
    <message>
        <source>certSign.forget</source>
        <translation>Dimentica questo certificato</translation>
    </message>
    <message>
        <source>certSign.forget.title</source>
        <translation>Dimenticare questo certificato?</translation>
    </message>
    <message>
        <source>certSign.forget.message</source>
        <translation>«%1» e la sua passphrase verranno rimossi dal portachiavi. Il file del certificato non viene toccato.</translation>
    </message>
    <message>
        <source>certSign.forget.confirm</source>
        <translation>Dimentica</translation>
    </message>
    <message>
        <source>certSign.forget.failed</source>
        <translation>Impossibile rimuovere «%1» dal portachiavi: è ancora memorizzato.</translation>
    </message>
    <message>
        <source>certSign.noIdentities</source>
        <translation>Nel portachiavi e nel database dei certificati non sono stati trovati certificati in grado di firmare.</translation>
    </message>
    <message>
        <source>certSign.optionsTitle</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>certSign.reason</source>
        <translation>Motivo (facoltativo)</translation>
    </message>
    <message>
        <source>certSign.reasonPlaceholder</source>
        <translation>ad es. Approvo questo documento</translation>
    </message>
    <message>
        <source>certSign.location</source>
        <translation>Luogo (facoltativo)</translation>
    </message>
    <message>
        <source>certSign.locationPlaceholder</source>
        <translation>ad es. Roma</translation>
    </message>
    <message>
        <source>certSign.stampBeforeWarning</source>
        <translation>Aggiungi filigrane, numeri di pagina o altre modifiche prima di firmare: qualsiasi modifica successiva invalida la firma.</translation>
    </message>
    <message>
        <source>certSign.cta</source>
        <translation>Firma PDF</translation>
    </message>
    <message>
        <source>certSign.signing</source>
        <translation>Firma in corso…</translation>
    </message>
    <message>
        <source>certSign.signedWith</source>
        <translation>Firmato con %1</translation>
    </message>
    <message>
        <source>certSign.identityLabel</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>certSign.success</source>
        <translation>Firmato e salvato come «%1».</translation>
    </message>
    <message>
        <source>suffix.signed</source>
        <translation>-firmato</translation>
    </message>
    <message>
        <source>certSign.identitySelfSigned</source>
        <translation>%1 (autofirmato)</translation>
    </message>
</context>
</TS>
