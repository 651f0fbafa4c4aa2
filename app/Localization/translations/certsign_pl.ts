<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.error.noCertificate</source>
        <translation>Brak certyfikatu podpisującego.</translation>
    </message>
    <message>
        <source>certSign.error.emptySignature</source>
        <translation>Utworzony podpis jest pusty.</translation>
    </message>
    <message>
        <source>certSign.error.unknown</source>
        <translation>Nieznany błąd.</translation>
    </message>
    <message>
        <source>certSign.unknownSubject</source>
        <translation>Certyfikat bez nazwy</translation>
    </message>
    <message>
        <source>certSign.error.noPrivateKey</source>
        <translation>Nie można odczytać klucza prywatnego certyfikatu.</translation>
    </message>
    <message>
        <source>certSign.error.signatureFailed</source>
        <translation>Nie udało się utworzyć podpisu: %1</translation>
    </message>
    <message>
        <source>certSign.error.badPassphrase</source>
        <translation>Fraza hasła pliku certyfikatu jest nieprawidłowa.</translation>
    </message>
    <message>
        <source>certSign.error.noIdentityInFile</source>
        <translation>Brak certyfikatu z kluczem prywatnym, którym można podpisać.</translation>
    </message>
    <message>
        <source>certSign.error.unsupportedAlgorithm</source>
        <translation>Klucz tego certyfikatu nie obsługuje wymaganego rodzaju podpisu.</translation>
    </message>
    <message>
        <source>certSign.error.signatureMismatch</source>
        <translation>Podpis nie pasuje do certyfikatu; nie utworzono dokumentu.</translation>
    </message>
    <message>
        <source>certSign.error.importFailed</source>
        <translation>Nie udało się odczytać pliku certyfikatu.</translation>
    </message>
    <message>
        <source>certSign.error.persistFailed</source>
        <translation>Nie udało się zachować certyfikatu w pęku kluczy; następnym razem trzeba będzie ponownie wybrać plik.</translation>
    </message>
    <message>
        <source>certSign.error.forgetFailed</source>
        <translation>Nie udało się usunąć certyfikatu z pęku kluczy; nadal jest przechowywany.</translation>
    </message>
    <message>
        <source>certSign.error.withStatus</source>
        <translation>%1 (kod %2)</translation>
    </message>
</context>
</TS>
