<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.subtitle</source>
        <translation>Signieren Sie ein PDF mit Ihrem digitalen Zertifikat (PAdES).</translation>
    </message>
    <message>
        <source>certSign.notVisualSignature</source>
        <translation>Dies ist eine digitale Signatur in der Datei, keine auf die Seite gezeichnete Unterschrift.</translation>
    </message>
    <message>
        <source>certSign.qualifiedDependsOnCert</source>
        <translation>Ob die Signatur als qualifiziert gilt, hängt von Ihrem Zertifikat und seinem Aussteller ab.</translation>
    </message>
    <message>
        <source>certSign.noTimestamp</source>
        <translation>Es wird kein Zeitstempel einer vertrauenswürdigen Zeitstempelstelle hinzugefügt.</translation>
    </message>
    <message>
        <source>certSign.documentTitle</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>certSign.pickPdfTitle</source>
        <translation>PDF zum Signieren auswählen</translation>
    </message>
    <message>
        <source>certSign.pickPdfSubtitle</source>
        <translation>Es entsteht eine signierte Kopie; das Original bleibt unverändert.</translation>
    </message>
    <message>
        <source>certSign.certificateTitle</source>
        <translation>Zertifikat</translation>
    </message>
    <message>
        <source>certSign.sourceFile</source>
        <translation>PKCS#12-Datei</translation>
    </message>
    <message>
        <source>certSign.sourceKeychain</source>
        <translation>Schlüsselbund</translation>
    </message>
    <message>
        <source>certSign.fileSourceNote</source>
        <translation>Verwenden Sie eine .p12- oder .pfx-Datei mit ihrer Passphrase. Die Datei wird nur gelesen.</translation>
    </message>
    <message>
        <source>certSign.pickP12</source>
        <translation>Zertifikat auswählen …</translation>
    </message>
    <message>
        <source>certSign.passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>certSign.remember</source>
        <translation>Dieses Zertifikat im Schlüsselbund merken</translation>
    </message>
    <message>
        <source>certSign.rememberNote</source>
        <translation>Zertifikat und Passphrase werden im Schlüsselbund des Desktops aufbewahrt, nie in einer Datei oder in den Einstellungen. Sie können es später vergessen.</translation>
    </message>
    <message>
        <source>certSign.keychainWarning</source>
        <translation>Signieren Sie nur mit einem Zertifikat, das Ihnen gehört. Möglicherweise müssen Sie den Schlüsselbund entsperren.</translation>
    </message>
    <message>
        <source>certSign.scanKeychain</source>
        <translation>Zertifikate suchen</translation>
    </message>
    <message numerus="yes">
        <source>certSign.foundIdentities</source>
        <translation>
            <numerusform>%1 Zertifikat gefunden</numerusform>
            <numerusform>%1 Zertifikate gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>certSign.scanning</source>
        <translation>Wird gesucht …</translation>
    </message>
    <message>
        <source>certSign.chooseIdentity</source>
        <translation>Zertifikat zum Signieren</translation>
    </message>
    <message>
        <source>certSign.chooseIdentityNone</source>
        <translation>Zertifikat wählen</translation>
    </message>
    <message>
        <source>certSign.expiredWarning</source>
        <translation>Dieses Zertifikat ist abgelaufen; damit erstellte Signaturen werden möglicherweise nicht anerkannt.</translation>
    </message>
    <message>
        <source>certSign.forget</source>
        <translation>Dieses Zertifikat vergessen</translation>
    </message>
    <message>
        <source>certSign.forget.title</source>
        <translation>Dieses Zertifikat vergessen?</translation>
    </message>
    <message>
        <source>certSign.forget.message</source>
        <translation>„%1“ und die Passphrase werden aus dem Schlüsselbund entfernt. Die Zertifikatsdatei bleibt unberührt.</translation>
    </message>
    <message>
        <source>certSign.forget.confirm</source>
        <translation>Vergessen</translation>
    </message>
    <message>
        <source>certSign.forget.failed</source>
        <translation>„%1“ konnte nicht aus dem Schlüsselbund entfernt werden und ist weiterhin gespeichert.</translation>
    </message>
    <message>
        <source>certSign.noIdentities</source>
        <translation>Im Schlüsselbund und in der Zertifikatsdatenbank wurden keine Zertifikate gefunden, die signieren können.</translation>
    </message>
    <message>
        <source>certSign.optionsTitle</source>
        <translation>Signatur</translation>
    </message>
    <message>
        <source>certSign.reason</source>
        <translation>Grund (optional)</translation>
    </message>
    <message>
        <source>certSign.reasonPlaceholder</source>
        <translation>z. B. Ich genehmige dieses Dokument</translation>
    </message>
    <message>
        <source>certSign.location</source>
        <translation>Ort (optional)</translation>
    </message>
    <message>
        <source>certSign.locationPlaceholder</source>
        <translation>z. B. Berlin</translation>
    </message>
    <message>
        <source>certSign.stampBeforeWarning</source>
        <translation>Fügen Sie Wasserzeichen, Seitenzahlen oder andere Änderungen vor dem Signieren hinzu: Jede spätere Änderung macht die Signatur ungültig.</translation>
    </message>
    <message>
        <source>certSign.cta</source>
        <translation>PDF signieren</translation>
    </message>
    <message>
        <source>certSign.signing</source>
        <translation>Wird signiert …</translation>
    </message>
    <message>
        <source>certSign.signedWith</source>
        <translation>Signiert mit %1</translation>
    </message>
    <message>
        <source>certSign.identityLabel</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>certSign.success</source>
        <translation>Signiert und als „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>suffix.signed</source>
        <translation>-signiert</translation>
    </message>
    <message>
        <source>certSign.identitySelfSigned</source>
        <translation>%1 (selbst signiert)</translation>
    </message>
</context>
</TS>
