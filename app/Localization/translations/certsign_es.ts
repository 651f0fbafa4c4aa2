<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.error.noCertificate</source>
        <translation>Falta el certificado del firmante.</translation>
    </message>
    <message>
        <source>certSign.error.emptySignature</source>
        <translation>La firma generada está vacía.</translation>
    </message>
    <message>
        <source>certSign.error.unknown</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>certSign.unknownSubject</source>
        <translation>Certificado sin nombre</translation>
    </message>
    <message>
        <source>certSign.error.noPrivateKey</source>
        <translation>No se puede leer la clave privada del certificado.</translation>
    </message>
    <message>
        <source>certSign.error.signatureFailed</source>
        <translation>No se pudo crear la firma: %1</translation>
    </message>
    <message>
        <source>certSign.error.badPassphrase</source>
        <translation>La contraseña del archivo de certificado no es correcta.</translation>
    </message>
    <message>
        <source>certSign.error.noIdentityInFile</source>
        <translation>No hay ningún certificado con su clave privada para firmar.</translation>
    </message>
    <message>
        <source>certSign.error.unsupportedAlgorithm</source>
        <translation>La clave de este certificado no admite el tipo de firma necesario.</translation>
    </message>
    <message>
        <source>certSign.error.signatureMismatch</source>
        <translation>La firma no coincide con el certificado; no se ha creado ningún documento.</translation>
    </message>
    <message>
        <source>certSign.error.importFailed</source>
        <translation>No se pudo leer el archivo de certificado.</translation>
    </message>
    <message>
        <source>certSign.error.persistFailed</source>
        <translation>No se pudo guardar el certificado en el llavero; la próxima vez tendrás que elegir el archivo de nuevo.</translation>
    </message>
    <message>
        <source>certSign.error.forgetFailed</source>
        <translation>No se pudo quitar el certificado del llavero; sigue guardado.</translation>
    </message>
    <message>
        <source>certSign.error.withStatus</source>
        <translation>%1 (código %2)</translation>
    </message>
</context>
</TS>
