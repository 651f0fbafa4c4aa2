<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.error.noCertificate</source>
        <translation>Das Zertifikat des Unterzeichners fehlt.</translation>
    </message>
    <message>
        <source>certSign.error.emptySignature</source>
        <translation>Die erzeugte Signatur ist leer.</translation>
    </message>
    <message>
        <source>certSign.error.unknown</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>certSign.unknownSubject</source>
        <translation>Zertifikat ohne Namen</translation>
    </message>
    <message>
        <source>certSign.error.noPrivateKey</source>
        <translation>Der private Schlüssel des Zertifikats kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>certSign.error.signatureFailed</source>
        <translation>Die Signatur konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>certSign.error.badPassphrase</source>
        <translation>Das Passwort der Zertifikatsdatei ist falsch.</translation>
    </message>
    <message>
        <source>certSign.error.noIdentityInFile</source>
        <translation>Es gibt kein Zertifikat mit zugehörigem privatem Schlüssel zum Signieren.</translation>
    </message>
    <message>
        <source>certSign.error.unsupportedAlgorithm</source>
        <translation>Der Schlüssel dieses Zertifikats unterstützt die benötigte Signaturart nicht.</translation>
    </message>
    <message>
        <source>certSign.error.signatureMismatch</source>
        <translation>Die Signatur passt nicht zum Zertifikat; es wurde kein Dokument erstellt.</translation>
    </message>
    <message>
        <source>certSign.error.importFailed</source>
        <translation>Die Zertifikatsdatei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>certSign.error.persistFailed</source>
        <translation>Das Zertifikat konnte nicht im Schlüsselbund gespeichert werden; beim nächsten Mal müssen Sie die Datei erneut auswählen.</translation>
    </message>
    <message>
        <source>certSign.error.forgetFailed</source>
        <translation>Das Zertifikat konnte nicht aus dem Schlüsselbund entfernt werden; es bleibt gespeichert.</translation>
    </message>
    <message>
        <source>certSign.error.withStatus</source>
        <translation>%1 (Code %2)</translation>
    </message>
</context>
</TS>
