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
        <translation>É uma assinatura digital dentro do arquivo, não uma assinatura desenhada na página.</translation>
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
        <translation>Arquivo PKCS#12</translation>
    </message>
    <message>
        <source>certSign.sourceKeychain</source>
        <translation>Chaveiro</translation>
    </message>
    <message>
        <source>certSign.fileSourceNote</source>
        <translation>Use um arquivo .p12 ou .pfx com a sua frase secreta. O arquivo é apenas lido.</translation>
    </message>
    <message>
        <source>certSign.pickP12</source>
        <translation>Escolher certificado…</translation>
    </message>
    <message>
        <source>certSign.passphrase</source>
        <translation>Frase secreta</translation>
    </message>
    <message>
        <source>certSign.remember</source>
        <translation>Lembrar este certificado no chaveiro</translation>
    </message>
    <message>
        <source>certSign.rememberNote</source>
        <translation>O certificado e a sua frase ficam no chaveiro da área de trabalho, nunca num arquivo nem nas configurações. Pode esquecê-lo depois.</translation>
    </message>
    <message>
        <source>certSign.keychainWarning</source>
        <translation>Assine apenas com um certificado que seja seu. Pode ser pedido que desbloqueie o chaveiro.</translation>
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
        <translation>Procurando…</translation>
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
        <translation>«%1» e a sua frase serão removidos do chaveiro. O arquivo do certificado não é alterado.</translation>
    </message>
    <message>
        <source>certSign.forget.confirm</source>
        <translation>Esquecer</translation>
    </message>
    <message>
        <source>certSign.forget.failed</source>
        <translation>Não foi possível remover «%1» do chaveiro: continua guardado.</translation>
    </message>
    <message>
        <source>certSign.noIdentities</source>
        <translation>Não foram encontrados certificados capazes de assinar no chaveiro nem na base de certificados.</translation>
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
        <translation>Adicione marcas d'água, números de página ou outras alterações antes de assinar: qualquer alteração posterior quebra a assinatura.</translation>
    </message>
    <message>
        <source>certSign.cta</source>
        <translation>Assinar PDF</translation>
    </message>
    <message>
        <source>certSign.signing</source>
        <translation>Assinando…</translation>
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
</context>
</TS>
