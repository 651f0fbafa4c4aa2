<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.error.noCertificate</source>
        <translation>Falta o certificado do signatário.</translation>
    </message>
    <message>
        <source>certSign.error.emptySignature</source>
        <translation>A assinatura gerada está vazia.</translation>
    </message>
    <message>
        <source>certSign.error.unknown</source>
        <translation>Erro desconhecido.</translation>
    </message>
    <message>
        <source>certSign.unknownSubject</source>
        <translation>Certificado sem nome</translation>
    </message>
    <message>
        <source>certSign.error.noPrivateKey</source>
        <translation>Não é possível ler a chave privada do certificado.</translation>
    </message>
    <message>
        <source>certSign.error.signatureFailed</source>
        <translation>Não foi possível criar a assinatura: %1</translation>
    </message>
    <message>
        <source>certSign.error.badPassphrase</source>
        <translation>A palavra-passe do ficheiro de certificado não está correta.</translation>
    </message>
    <message>
        <source>certSign.error.noIdentityInFile</source>
        <translation>Não há nenhum certificado com a respetiva chave privada para assinar.</translation>
    </message>
    <message>
        <source>certSign.error.unsupportedAlgorithm</source>
        <translation>A chave deste certificado não suporta o tipo de assinatura necessário.</translation>
    </message>
    <message>
        <source>certSign.error.signatureMismatch</source>
        <translation>A assinatura não corresponde ao certificado; não foi criado nenhum documento.</translation>
    </message>
    <message>
        <source>certSign.error.importFailed</source>
        <translation>Não foi possível ler o ficheiro de certificado.</translation>
    </message>
    <message>
        <source>certSign.error.persistFailed</source>
        <translation>Não foi possível guardar o certificado no porta-chaves; da próxima vez terá de escolher o ficheiro novamente.</translation>
    </message>
    <message>
        <source>certSign.error.forgetFailed</source>
        <translation>Não foi possível remover o certificado do porta-chaves; continua guardado.</translation>
    </message>
    <message>
        <source>certSign.error.withStatus</source>
        <translation>%1 (código %2)</translation>
    </message>
</context>
</TS>
