<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.error.noCertificate</source>
        <translation>The signer’s certificate is missing.</translation>
    </message>
    <message>
        <source>certSign.error.emptySignature</source>
        <translation>The signature that was made is empty.</translation>
    </message>
    <message>
        <source>certSign.error.unknown</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>certSign.unknownSubject</source>
        <translation>Unnamed certificate</translation>
    </message>
    <message>
        <source>certSign.error.noPrivateKey</source>
        <translation>The certificate’s private key cannot be read.</translation>
    </message>
    <message>
        <source>certSign.error.signatureFailed</source>
        <translation>The signature could not be made: %1</translation>
    </message>
    <message>
        <source>certSign.error.badPassphrase</source>
        <translation>The certificate file’s password is not correct.</translation>
    </message>
    <message>
        <source>certSign.error.noIdentityInFile</source>
        <translation>There is no certificate with its private key to sign with.</translation>
    </message>
    <message>
        <source>certSign.error.unsupportedAlgorithm</source>
        <translation>This certificate’s key does not support the required kind of signature.</translation>
    </message>
    <message>
        <source>certSign.error.signatureMismatch</source>
        <translation>The signature does not match the certificate; no document was made.</translation>
    </message>
    <message>
        <source>certSign.error.importFailed</source>
        <translation>The certificate file could not be read.</translation>
    </message>
    <message>
        <source>certSign.error.persistFailed</source>
        <translation>The certificate could not be kept in the keyring; next time you will need to choose the file again.</translation>
    </message>
    <message>
        <source>certSign.error.forgetFailed</source>
        <translation>The certificate could not be removed from the keyring; it is still kept.</translation>
    </message>
    <message>
        <source>certSign.error.withStatus</source>
        <translation>%1 (code %2)</translation>
    </message>
</context>
</TS>
