<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.subtitle</source>
        <translation>Sign a PDF with your digital certificate (PAdES).</translation>
    </message>
    <message>
        <source>certSign.notVisualSignature</source>
        <translation>This is a digital signature inside the file, not a signature drawn on the page.</translation>
    </message>
    <message>
        <source>certSign.qualifiedDependsOnCert</source>
        <translation>Whether the signature counts as qualified depends on your certificate and who issued it.</translation>
    </message>
    <message>
        <source>certSign.noTimestamp</source>
        <translation>No trusted timestamp from a timestamp authority is added.</translation>
    </message>
    <message>
        <source>certSign.documentTitle</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>certSign.pickPdfTitle</source>
        <translation>Choose the PDF to sign</translation>
    </message>
    <message>
        <source>certSign.pickPdfSubtitle</source>
        <translation>A signed copy is made; the original stays as it is.</translation>
    </message>
    <message>
        <source>certSign.certificateTitle</source>
        <translation>Certificate</translation>
    </message>
    <message>
        <source>certSign.sourceFile</source>
        <translation>PKCS#12 file</translation>
    </message>
    <message>
        <source>certSign.sourceKeychain</source>
        <translation>Keyring</translation>
    </message>
    <message>
        <source>certSign.fileSourceNote</source>
        <translation>Use a .p12 or .pfx file with its passphrase. The file is only read.</translation>
    </message>
    <message>
        <source>certSign.pickP12</source>
        <translation>Choose certificate…</translation>
    </message>
    <message>
        <source>certSign.passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>certSign.remember</source>
        <translation>Remember this certificate in the keyring</translation>
    </message>
    <message>
        <source>certSign.rememberNote</source>
        <translation>The certificate and its passphrase are kept in your desktop keyring, never in a file or in the settings. You can forget it later.</translation>
    </message>
    <message>
        <source>certSign.keychainWarning</source>
        <translation>Only sign with a certificate that is yours. You may be asked to unlock your keyring.</translation>
    </message>
    <message>
        <source>certSign.scanKeychain</source>
        <translation>Find certificates</translation>
    </message>
    <message numerus="yes">
        <source>certSign.foundIdentities</source>
        <translation>
            <numerusform>%1 certificate found</numerusform>
            <numerusform>%1 certificates found</numerusform>
        </translation>
    </message>
    <message>
        <source>certSign.scanning</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>certSign.chooseIdentity</source>
        <translation>Signing certificate</translation>
    </message>
    <message>
        <source>certSign.chooseIdentityNone</source>
        <translation>Choose a certificate</translation>
    </message>
    <message>
        <source>certSign.expiredWarning</source>
        <translation>This certificate has expired; signatures made with it may not be accepted.</translation>
    </message>
    <message>
        <source>certSign.forget</source>
        <translation>Forget this certificate</translation>
    </message>
    <message>
        <source>certSign.forget.title</source>
        <translation>Forget this certificate?</translation>
    </message>
    <message>
        <source>certSign.forget.message</source>
        <translation>“%1” and its passphrase will be removed from the keyring. The certificate file is not touched.</translation>
    </message>
    <message>
        <source>certSign.forget.confirm</source>
        <translation>Forget</translation>
    </message>
    <message>
        <source>certSign.forget.failed</source>
        <translation>“%1” could not be removed from the keyring: it is still stored.</translation>
    </message>
    <message>
        <source>certSign.noIdentities</source>
        <translation>No certificates able to sign were found in the keyring or the certificate database.</translation>
    </message>
    <message>
        <source>certSign.optionsTitle</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>certSign.reason</source>
        <translation>Reason (optional)</translation>
    </message>
    <message>
        <source>certSign.reasonPlaceholder</source>
        <translation>e.g. I approve this document</translation>
    </message>
    <message>
        <source>certSign.location</source>
        <translation>Location (optional)</translation>
    </message>
    <message>
        <source>certSign.locationPlaceholder</source>
        <translation>e.g. London</translation>
    </message>
    <message>
        <source>certSign.stampBeforeWarning</source>
        <translation>Add watermarks, page numbers or other changes before signing: any later change breaks the signature.</translation>
    </message>
    <message>
        <source>certSign.cta</source>
        <translation>Sign PDF</translation>
    </message>
    <message>
        <source>certSign.signing</source>
        <translation>Signing…</translation>
    </message>
    <message>
        <source>certSign.signedWith</source>
        <translation>Signed with %1</translation>
    </message>
    <message>
        <source>certSign.identityLabel</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>certSign.success</source>
        <translation>Signed and saved as “%1”.</translation>
    </message>
    <message>
        <source>suffix.signed</source>
        <translation>-signed</translation>
    </message>
    <message>
        <source>certSign.identitySelfSigned</source>
        <translation>%1 (self-signed)</translation>
    </message>
</context>
</TS>
