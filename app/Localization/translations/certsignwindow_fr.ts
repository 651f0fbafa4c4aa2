<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.subtitle</source>
        <translation>Signez un PDF avec votre certificat numérique (PAdES).</translation>
    </message>
    <message>
        <source>certSign.notVisualSignature</source>
        <translation>Il s’agit d’une signature numérique dans le fichier, pas d’une signature dessinée sur la page.</translation>
    </message>
    <message>
        <source>certSign.qualifiedDependsOnCert</source>
        <translation>Le caractère qualifié de la signature dépend de votre certificat et de son émetteur.</translation>
    </message>
    <message>
        <source>certSign.noTimestamp</source>
        <translation>Aucun horodatage d’une autorité de confiance n’est ajouté.</translation>
    </message>
    <message>
        <source>certSign.documentTitle</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>certSign.pickPdfTitle</source>
        <translation>Choisissez le PDF à signer</translation>
    </message>
    <message>
        <source>certSign.pickPdfSubtitle</source>
        <translation>Une copie signée est créée ; l’original reste inchangé.</translation>
    </message>
    <message>
        <source>certSign.certificateTitle</source>
        <translation>Certificat</translation>
    </message>
    <message>
        <source>certSign.sourceFile</source>
        <translation>Fichier PKCS#12</translation>
    </message>
    <message>
        <source>certSign.sourceKeychain</source>
        <translation>Trousseau</translation>
    </message>
    <message>
        <source>certSign.fileSourceNote</source>
        <translation>Utilisez un fichier .p12 ou .pfx avec sa phrase secrète. Le fichier est seulement lu.</translation>
    </message>
    <message>
        <source>certSign.pickP12</source>
        <translation>Choisir un certificat…</translation>
    </message>
    <message>
        <source>certSign.passphrase</source>
        <translation>Phrase secrète</translation>
    </message>
    <message>
        <source>certSign.remember</source>
        <translation>Mémoriser ce certificat dans le trousseau</translation>
    </message>
    <message>
        <source>certSign.rememberNote</source>
        <translation>Le certificat et sa phrase secrète sont conservés dans le trousseau du bureau, jamais dans un fichier ni dans les paramètres. Vous pourrez l’oublier plus tard.</translation>
    </message>
    <message>
        <source>certSign.keychainWarning</source>
        <translation>Ne signez qu’avec un certificat qui vous appartient. Il peut vous être demandé de déverrouiller le trousseau.</translation>
    </message>
    <message>
        <source>certSign.scanKeychain</source>
        <translation>Rechercher des certificats</translation>
    </message>
    <message numerus="yes">
        <source>certSign.foundIdentities</source>
        <translation>
            <numerusform>%1 certificat trouvé</numerusform>
            <numerusform>%1 certificats trouvés</numerusform>
        </translation>
    </message>
    <message>
        <source>certSign.scanning</source>
        <translation>Recherche en cours…</translation>
    </message>
    <message>
        <source>certSign.chooseIdentity</source>
        <translation>Certificat de signature</translation>
    </message>
    <message>
        <source>certSign.chooseIdentityNone</source>
        <translation>Choisissez un certificat</translation>
    </message>
    <message>
        <source>certSign.expiredWarning</source>
        <translation>Ce certificat a expiré ; les signatures faites avec lui risquent de ne pas être acceptées.</translation>
    </message>
    <message>
        <source>certSign.forget</source>
        <translation>Oublier ce certificat</translation>
    </message>
    <message>
        <source>certSign.forget.title</source>
        <translation>Oublier ce certificat ?</translation>
    </message>
    <message>
        <source>certSign.forget.message</source>
        <translation>« %1 » et sa phrase secrète seront retirés du trousseau. Le fichier du certificat n’est pas modifié.</translation>
    </message>
    <message>
        <source>certSign.forget.confirm</source>
        <translation>Oublier</translation>
    </message>
    <message>
        <source>certSign.forget.failed</source>
        <translation>Impossible de retirer « %1 » du trousseau : il y est toujours enregistré.</translation>
    </message>
    <message>
        <source>certSign.noIdentities</source>
        <translation>Aucun certificat capable de signer n’a été trouvé dans le trousseau ni dans la base de certificats.</translation>
    </message>
    <message>
        <source>certSign.optionsTitle</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>certSign.reason</source>
        <translation>Motif (facultatif)</translation>
    </message>
    <message>
        <source>certSign.reasonPlaceholder</source>
        <translation>p. ex. J’approuve ce document</translation>
    </message>
    <message>
        <source>certSign.location</source>
        <translation>Lieu (facultatif)</translation>
    </message>
    <message>
        <source>certSign.locationPlaceholder</source>
        <translation>p. ex. Paris</translation>
    </message>
    <message>
        <source>certSign.stampBeforeWarning</source>
        <translation>Ajoutez filigranes, numéros de page ou autres modifications avant de signer : toute modification ultérieure invalide la signature.</translation>
    </message>
    <message>
        <source>certSign.cta</source>
        <translation>Signer le PDF</translation>
    </message>
    <message>
        <source>certSign.signing</source>
        <translation>Signature en cours…</translation>
    </message>
    <message>
        <source>certSign.signedWith</source>
        <translation>Signé avec %1</translation>
    </message>
    <message>
        <source>certSign.identityLabel</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>certSign.success</source>
        <translation>Signé et enregistré sous « %1 ».</translation>
    </message>
    <message>
        <source>suffix.signed</source>
        <translation>-signé</translation>
    </message>
    <message>
        <source>certSign.identitySelfSigned</source>
        <translation>%1 (auto-signé)</translation>
    </message>
</context>
</TS>
