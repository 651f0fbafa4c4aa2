<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.error.noCertificate</source>
        <translation>Le certificat du signataire est manquant.</translation>
    </message>
    <message>
        <source>certSign.error.emptySignature</source>
        <translation>La signature produite est vide.</translation>
    </message>
    <message>
        <source>certSign.error.unknown</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>certSign.unknownSubject</source>
        <translation>Certificat sans nom</translation>
    </message>
    <message>
        <source>certSign.error.noPrivateKey</source>
        <translation>Impossible de lire la clé privée du certificat.</translation>
    </message>
    <message>
        <source>certSign.error.signatureFailed</source>
        <translation>Impossible de créer la signature : %1</translation>
    </message>
    <message>
        <source>certSign.error.badPassphrase</source>
        <translation>Le mot de passe du fichier de certificat est incorrect.</translation>
    </message>
    <message>
        <source>certSign.error.noIdentityInFile</source>
        <translation>Aucun certificat accompagné de sa clé privée n’est disponible pour signer.</translation>
    </message>
    <message>
        <source>certSign.error.unsupportedAlgorithm</source>
        <translation>La clé de ce certificat ne prend pas en charge le type de signature requis.</translation>
    </message>
    <message>
        <source>certSign.error.signatureMismatch</source>
        <translation>La signature ne correspond pas au certificat ; aucun document n’a été créé.</translation>
    </message>
    <message>
        <source>certSign.error.importFailed</source>
        <translation>Impossible de lire le fichier de certificat.</translation>
    </message>
    <message>
        <source>certSign.error.persistFailed</source>
        <translation>Impossible de conserver le certificat dans le trousseau ; la prochaine fois, il faudra choisir à nouveau le fichier.</translation>
    </message>
    <message>
        <source>certSign.error.forgetFailed</source>
        <translation>Impossible de retirer le certificat du trousseau ; il y est toujours conservé.</translation>
    </message>
    <message>
        <source>certSign.error.withStatus</source>
        <translation>%1 (code %2)</translation>
    </message>
</context>
</TS>
