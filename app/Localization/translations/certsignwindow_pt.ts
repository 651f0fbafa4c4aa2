<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.subtitle</source>
        <translation>Assine um PDF com o seu certificado digital (PAdES).</translation>
    </message>
    <message>
        <source>certSign.notVisualSignature</source>
        <translation>É uma assinatura digital dentro do ficheiro, não uma assinatura desenhada na página.</translation>
    </message>
    <message>
        <source>certSign.qualifiedDependsOnCert</source>
        <translation>Se a assinatura conta como qualificada depende do seu certificado e de quem o emitiu.</translation>
    </message>
    <message>
        <source>certSign.noTimestamp</source>
        <translation>Não é adicionado nenhum carimbo de tempo de uma autoridade confiável.</translation>
    </message>
    <message>
        <source>certSign.documentTitle</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>certSign.pickPdfTitle</source>
        <translation>Escolha o PDF a assinar</translation>
    </message>
    <message>
        <source>certSign.pickPdfSubtitle</source>
        <translation>É criada uma cópia assinada; o original fica como está.</translation>
    </message>
    <message>
        <source>certSign.certificateTitle</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <source>certSign.sourceFile</source>
        <translation>Ficheiro PKCS#12</translation>
    </message>
    <message>
        <source>certSign.sourceKeychain</source>
        <translation>Porta-chaves</translation>
    </message>
    <message>
        <source>certSign.fileSourceNote</source>
        <translation>Use um ficheiro .p12 ou .pfx com a respetiva frase-passe. O ficheiro é apenas lido.</translation>
    </message>
    <message>
        <source>certSign.pickP12</source>
        <translation>Escolher certificado…</translation>
    </message>
    <message>
        <source>certSign.passphrase</source>
        <translation>Frase-passe</translation>
    </message>
    <message>
        <source>certSign.remember</source>
        <translation>Lembrar este certificado no porta-chaves</translation>
    </message>
    <message>
        <source>certSign.rememberNote</source>
        <translation>O certificado e a frase-passe ficam no porta-chaves do ambiente de trabalho, nunca num ficheiro nem nas definições. Pode esquecê-lo mais tarde.</translation>
    </message>
    <message>
        <source>certSign.keychainWarning</source>
        <translation>Assine apenas com um certificado que seja seu. Pode ser-lhe pedido que desbloqueie o porta-chaves.</translation>
    </message>
    <message>
        <source>certSign.scanKeychain</source>
        <translation>Procurar certificados</translation>
    </message>
    <message numerus="yes">
        <source>certSign.foundIdentities</source>
        <translation>
            <numerusform>%1 certificado encontrado</numerusform>
            <numerusform>%1 certificados encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>certSign.scanning</source>
        <translation>A procurar…</translation>
    </message>
    <message>
        <source>certSign.chooseIdentity</source>
        <translation>Certificado para assinar</translation>
    </message>
    <message>
        <source>certSign.chooseIdentityNone</source>
        <translation>Escolha um certificado</translation>
    </message>
    <message>
        <source>certSign.expiredWarning</source>
        <translation>Este certificado expirou; as assinaturas feitas com ele podem não ser aceites.</translation>
    </message>
    <message>
        <source>certSign.forget</source>
        <translation>Esquecer este certificado</translation>
    </message>
    <message>
        <source>certSign.forget.title</source>
        <translation>Esquecer este certificado?</translation>
    </message>
    <message>
        <source>certSign.forget.message</source>
        <translation>«%1» e a respetiva frase-passe serão removidos do porta-chaves. O ficheiro do certificado não é alterado.</translation>
    </message>
    <message>
        <source>certSign.forget.confirm</source>
        <translation>Esquecer</translation>
    </message>
    <message>
        <source>certSign.forget.failed</source>
        <translation>Não foi possível remover «%1» do porta-chaves: continua guardado.</translation>
    </message>
    <message>
        <source>certSign.noIdentities</source>
        <translation>Não foram encontrados certificados capazes de assinar no porta-chaves nem na base de dados de certificados.</translation>
    </message>
    <message>
        <source>certSign.optionsTitle</source>
        <translation>Assinatura</translation>
    </message>
    <message>
        <source>certSign.reason</source>
        <translation>Motivo (opcional)</translation>
    </message>
    <message>
        <source>certSign.reasonPlaceholder</source>
        <translation>ex.: Aprovo este documento</translation>
    </message>
    <message>
        <source>certSign.location</source>
        <translation>Local (opcional)</translation>
    </message>
    <message>
        <source>certSign.locationPlaceholder</source>
        <translation>ex.: Lisboa</translation>
    </message>
    <message>
        <source>certSign.stampBeforeWarning</source>
        <translation>Adicione marcas de água, números de página ou outras alterações antes de assinar: qualquer alteração posterior invalida a assinatura.</translation>
    </message>
    <message>
        <source>certSign.cta</source>
        <translation>Assinar PDF</translation>
    </message>
    <message>
        <source>certSign.signing</source>
        <translation>A assinar…</translation>
    </message>
    <message>
        <source>certSign.signedWith</source>
        <translation>Assinado com %1</translation>
    </message>
    <message>
        <source>certSign.identityLabel</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>certSign.success</source>
        <translation>Assinado e guardado como «%1».</translation>
    </message>
    <message>
        <source>suffix.signed</source>
        <translation>-assinado</translation>
    </message>
    <message>
        <source>certSign.identitySelfSigned</source>
        <translation>%1 (autoassinado)</translation>
    </message>
</context>
</TS>
