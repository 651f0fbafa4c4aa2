<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.subtitle</source>
        <translation>Firma un PDF con tu certificado digital (PAdES).</translation>
    </message>
    <message>
        <source>certSign.notVisualSignature</source>
        <translation>Es una firma digital dentro del archivo, no una firma dibujada en la página.</translation>
    </message>
    <message>
        <source>certSign.qualifiedDependsOnCert</source>
        <translation>Que la firma cuente como cualificada depende de tu certificado y de quién lo emitió.</translation>
    </message>
    <message>
        <source>certSign.noTimestamp</source>
        <translation>No se añade un sello de tiempo de una autoridad de confianza.</translation>
    </message>
    <message>
        <source>certSign.documentTitle</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>certSign.pickPdfTitle</source>
        <translation>Elige el PDF que quieres firmar</translation>
    </message>
    <message>
        <source>certSign.pickPdfSubtitle</source>
        <translation>Se firma una copia; el original no cambia.</translation>
    </message>
    <message>
        <source>certSign.certificateTitle</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <source>certSign.sourceFile</source>
        <translation>Archivo PKCS#12</translation>
    </message>
    <message>
        <source>certSign.sourceKeychain</source>
        <translation>Llavero</translation>
    </message>
    <message>
        <source>certSign.fileSourceNote</source>
        <translation>Usa un archivo .p12 o .pfx con su frase de contraseña. El archivo solo se lee.</translation>
    </message>
    <message>
        <source>certSign.pickP12</source>
        <translation>Elegir certificado…</translation>
    </message>
    <message>
        <source>certSign.passphrase</source>
        <translation>Frase de contraseña</translation>
    </message>
    <message>
        <source>certSign.remember</source>
        <translation>Recordar este certificado en el llavero</translation>
    </message>
    <message>
        <source>certSign.rememberNote</source>
        <translation>El certificado y su frase se guardan en el llavero del escritorio, nunca en un archivo ni en los ajustes. Puedes olvidarlo después.</translation>
    </message>
    <message>
        <source>certSign.keychainWarning</source>
        <translation>Firma solo con un certificado que sea tuyo. Puede que se te pida desbloquear el llavero.</translation>
    </message>
    <message>
        <source>certSign.scanKeychain</source>
        <translation>Buscar certificados</translation>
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
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>certSign.chooseIdentity</source>
        <translation>Certificado para firmar</translation>
    </message>
    <message>
        <source>certSign.chooseIdentityNone</source>
        <translation>Elige un certificado</translation>
    </message>
    <message>
        <source>certSign.expiredWarning</source>
        <translation>Este certificado ha caducado; puede que las firmas hechas con él no se acepten.</translation>
    </message>
    <message>
        <source>certSign.forget</source>
        <translation>Olvidar este certificado</translation>
    </message>
    <message>
        <source>certSign.forget.title</source>
        <translation>¿Olvidar este certificado?</translation>
    </message>
    <message>
        <source>certSign.forget.message</source>
        <translation>«%1» y su frase se quitarán del llavero. El archivo del certificado no cambia.</translation>
    </message>
    <message>
        <source>certSign.forget.confirm</source>
        <translation>Olvidar</translation>
    </message>
    <message>
        <source>certSign.forget.failed</source>
        <translation>No se pudo quitar «%1» del llavero: sigue guardado.</translation>
    </message>
    <message>
        <source>certSign.noIdentities</source>
        <translation>No se encontraron certificados que puedan firmar en el llavero ni en la base de certificados.</translation>
    </message>
    <message>
        <source>certSign.optionsTitle</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>certSign.reason</source>
        <translation>Motivo (opcional)</translation>
    </message>
    <message>
        <source>certSign.reasonPlaceholder</source>
        <translation>p. ej., Apruebo este documento</translation>
    </message>
    <message>
        <source>certSign.location</source>
        <translation>Lugar (opcional)</translation>
    </message>
    <message>
        <source>certSign.locationPlaceholder</source>
        <translation>p. ej., Madrid</translation>
    </message>
    <message>
        <source>certSign.stampBeforeWarning</source>
        <translation>Añade marcas de agua, números de página u otros cambios antes de firmar: cualquier cambio posterior rompe la firma.</translation>
    </message>
    <message>
        <source>certSign.cta</source>
        <translation>Firmar PDF</translation>
    </message>
    <message>
        <source>certSign.signing</source>
        <translation>Firmando…</translation>
    </message>
    <message>
        <source>certSign.signedWith</source>
        <translation>Firmado con %1</translation>
    </message>
    <message>
        <source>certSign.identityLabel</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>certSign.success</source>
        <translation>Firmado y guardado como «%1».</translation>
    </message>
    <message>
        <source>suffix.signed</source>
        <translation>-firmado</translation>
    </message>
    <message>
        <source>certSign.identitySelfSigned</source>
        <translation>%1 (autofirmado)</translation>
    </message>
</context>
</TS>
