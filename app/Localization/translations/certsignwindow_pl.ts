<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.subtitle</source>
        <translation>Podpisz plik PDF swoim certyfikatem cyfrowym (PAdES).</translation>
    </message>
    <message>
        <source>certSign.notVisualSignature</source>
        <translation>To podpis cyfrowy wewnątrz pliku, a nie podpis narysowany na stronie.</translation>
    </message>
    <message>
        <source>certSign.qualifiedDependsOnCert</source>
        <translation>To, czy podpis jest kwalifikowany, zależy od certyfikatu i jego wystawcy.</translation>
    </message>
    <message>
        <source>certSign.noTimestamp</source>
        <translation>Nie jest dodawany znacznik czasu zaufanego urzędu.</translation>
    </message>
    <message>
        <source>certSign.documentTitle</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>certSign.pickPdfTitle</source>
        <translation>Wybierz plik PDF do podpisania</translation>
    </message>
    <message>
        <source>certSign.pickPdfSubtitle</source>
        <translation>Powstaje podpisana kopia; oryginał pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>certSign.certificateTitle</source>
        <translation>Certyfikat</translation>
    </message>
    <message>
        <source>certSign.sourceFile</source>
        <translation>Plik PKCS#12</translation>
    </message>
    <message>
        <source>certSign.sourceKeychain</source>
        <translation>Pęk kluczy</translation>
    </message>
    <message>
        <source>certSign.fileSourceNote</source>
        <translation>Użyj pliku .p12 lub .pfx wraz z jego frazą hasła. Plik jest tylko odczytywany.</translation>
    </message>
    <message>
        <source>certSign.pickP12</source>
        <translation>Wybierz certyfikat…</translation>
    </message>
    <message>
        <source>certSign.passphrase</source>
        <translation>Fraza hasła</translation>
    </message>
    <message>
        <source>certSign.remember</source>
        <translation>Zapamiętaj ten certyfikat w pęku kluczy</translation>
    </message>
    <message>
        <source>certSign.rememberNote</source>
        <translation>Certyfikat i jego fraza hasła są przechowywane w pęku kluczy pulpitu, nigdy w pliku ani w ustawieniach. Możesz go później zapomnieć.</translation>
    </message>
    <message>
        <source>certSign.keychainWarning</source>
        <translation>Podpisuj tylko własnym certyfikatem. Może pojawić się prośba o odblokowanie pęku kluczy.</translation>
    </message>
    <message>
        <source>certSign.scanKeychain</source>
        <translation>Znajdź certyfikaty</translation>
    </message>
    <message numerus="yes">
        <source>certSign.foundIdentities</source>
        <translation>
            <numerusform>Znaleziono %1 certyfikat</numerusform>
            <numerusform>Znaleziono %1 certyfikaty</numerusform>
            <numerusform>Znaleziono %1 certyfikatów</numerusform>
        </translation>
    </message>
    <message>
        <source>certSign.scanning</source>
        <translation>Wyszukiwanie…</translation>
    </message>
    <message>
        <source>certSign.chooseIdentity</source>
        <translation>Certyfikat do podpisu</translation>
    </message>
    <message>
        <source>certSign.chooseIdentityNone</source>
        <translation>Wybierz certyfikat</translation>
    </message>
    <message>
        <source>certSign.expiredWarning</source>
        <translation>Ten certyfikat wygasł; podpisy złożone nim mogą nie zostać uznane.</translation>
    </message>
    <message>
        <source>certSign.forget</source>
        <translation>Zapomnij ten certyfikat</translation>
    </message>
    <message>
        <source>certSign.forget.title</source>
        <translation>Zapomnieć ten certyfikat?</translation>
    </message>
    <message>
        <source>certSign.forget.message</source>
        <translation>„%1” i jego fraza hasła zostaną usunięte z pęku kluczy. Plik certyfikatu pozostanie nietknięty.</translation>
    </message>
    <message>
        <source>certSign.forget.confirm</source>
        <translation>Zapomnij</translation>
    </message>
    <message>
        <source>certSign.forget.failed</source>
        <translation>Nie udało się usunąć „%1” z pęku kluczy: nadal jest zapisany.</translation>
    </message>
    <message>
        <source>certSign.noIdentities</source>
        <translation>W pęku kluczy ani w bazie certyfikatów nie znaleziono certyfikatów, którymi można podpisywać.</translation>
    </message>
    <message>
        <source>certSign.optionsTitle</source>
        <translation>Podpis</translation>
    </message>
    <message>
        <source>certSign.reason</source>
        <translation>Powód (opcjonalnie)</translation>
    </message>
    <message>
        <source>certSign.reasonPlaceholder</source>
        <translation>np. Zatwierdzam ten dokument</translation>
    </message>
    <message>
        <source>certSign.location</source>
        <translation>Miejsce (opcjonalnie)</translation>
    </message>
    <message>
        <source>certSign.locationPlaceholder</source>
        <translation>np. Warszawa</translation>
    </message>
    <message>
        <source>certSign.stampBeforeWarning</source>
        <translation>Znaki wodne, numery stron i inne zmiany dodaj przed podpisaniem: każda późniejsza zmiana unieważnia podpis.</translation>
    </message>
    <message>
        <source>certSign.cta</source>
        <translation>Podpisz PDF</translation>
    </message>
    <message>
        <source>certSign.signing</source>
        <translation>Podpisywanie…</translation>
    </message>
    <message>
        <source>certSign.signedWith</source>
        <translation>Podpisano: %1</translation>
    </message>
    <message>
        <source>certSign.identityLabel</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>certSign.success</source>
        <translation>Podpisano i zapisano jako „%1”.</translation>
    </message>
    <message>
        <source>suffix.signed</source>
        <translation>-podpisany</translation>
    </message>
    <message>
        <source>certSign.identitySelfSigned</source>
        <translation>%1 (z podpisem własnym)</translation>
    </message>
</context>
</TS>
