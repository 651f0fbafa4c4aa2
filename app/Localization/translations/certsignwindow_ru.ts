<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.subtitle</source>
        <translation>Подпишите PDF своим цифровым сертификатом (PAdES).</translation>
    </message>
    <message>
        <source>certSign.notVisualSignature</source>
        <translation>Это цифровая подпись внутри файла, а не подпись, нарисованная на странице.</translation>
    </message>
    <message>
        <source>certSign.qualifiedDependsOnCert</source>
        <translation>Будет ли подпись квалифицированной, зависит от вашего сертификата и его издателя.</translation>
    </message>
    <message>
        <source>certSign.noTimestamp</source>
        <translation>Метка времени доверенной службы не добавляется.</translation>
    </message>
    <message>
        <source>certSign.documentTitle</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>certSign.pickPdfTitle</source>
        <translation>Выберите PDF для подписи</translation>
    </message>
    <message>
        <source>certSign.pickPdfSubtitle</source>
        <translation>Создаётся подписанная копия; оригинал не меняется.</translation>
    </message>
    <message>
        <source>certSign.certificateTitle</source>
        <translation>Сертификат</translation>
    </message>
    <message>
        <source>certSign.sourceFile</source>
        <translation>Файл PKCS#12</translation>
    </message>
    <message>
        <source>certSign.sourceKeychain</source>
        <translation>Связка ключей</translation>
    </message>
    <message>
        <source>certSign.fileSourceNote</source>
        <translation>Используйте файл .p12 или .pfx и его парольную фразу. Файл только читается.</translation>
    </message>
    <message>
        <source>certSign.pickP12</source>
        <translation>Выбрать сертификат…</translation>
    </message>
    <message>
        <source>certSign.passphrase</source>
        <translation>Парольная фраза</translation>
    </message>
    <message>
        <source>certSign.remember</source>
        <translation>Запомнить этот сертификат в связке ключей</translation>
    </message>
    <message>
        <source>certSign.rememberNote</source>
        <translation>Сертификат и его парольная фраза хранятся в связке ключей рабочего стола, а не в файле или настройках. Позже его можно забыть.</translation>
    </message>
    <message>
        <source>certSign.keychainWarning</source>
        <translation>Подписывайте только своим сертификатом. Может потребоваться разблокировать связку ключей.</translation>
    </message>
    <message>
        <source>certSign.scanKeychain</source>
        <translation>Найти сертификаты</translation>
    </message>
    <message numerus="yes">
        <source>certSign.foundIdentities</source>
        <translation>
            <numerusform>Найден %1 сертификат</numerusform>
            <numerusform>Найдено %1 сертификата</numerusform>
            <numerusform>Найдено %1 сертификатов</numerusform>
        </translation>
    </message>
    <message>
        <source>certSign.scanning</source>
        <translation>Поиск…</translation>
    </message>
    <message>
        <source>certSign.chooseIdentity</source>
        <translation>Сертификат для подписи</translation>
    </message>
    <message>
        <source>certSign.chooseIdentityNone</source>
        <translation>Выберите сертификат</translation>
    </message>
    <message>
        <source>certSign.expiredWarning</source>
        <translation>Срок действия сертификата истёк; подписи, сделанные им, могут не приниматься.</translation>
    </message>
    <message>
        <source>certSign.forget</source>
        <translation>Забыть этот сертификат</translation>
    </message>
    <message>
        <source>certSign.forget.title</source>
        <translation>Забыть этот сертификат?</translation>
    </message>
    <message>
        <source>certSign.forget.message</source>
        <translation>«%1» и его парольная фраза будут удалены из связки ключей. Файл сертификата не затрагивается.</translation>
    </message>
    <message>
        <source>certSign.forget.confirm</source>
        <translation>Забыть</translation>
    </message>
    <message>
        <source>certSign.forget.failed</source>
        <translation>Не удалось удалить «%1» из связки ключей: он по-прежнему сохранён.</translation>
    </message>
    <message>
        <source>certSign.noIdentities</source>
        <translation>В связке ключей и базе сертификатов не найдено сертификатов, пригодных для подписи.</translation>
    </message>
    <message>
        <source>certSign.optionsTitle</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>certSign.reason</source>
        <translation>Причина (необязательно)</translation>
    </message>
    <message>
        <source>certSign.reasonPlaceholder</source>
        <translation>например, Утверждаю этот документ</translation>
    </message>
    <message>
        <source>certSign.location</source>
        <translation>Место (необязательно)</translation>
    </message>
    <message>
        <source>certSign.locationPlaceholder</source>
        <translation>например, Москва</translation>
    </message>
    <message>
        <source>certSign.stampBeforeWarning</source>
        <translation>Добавляйте водяные знаки, номера страниц и другие изменения до подписи: любое последующее изменение сделает подпись недействительной.</translation>
    </message>
    <message>
        <source>certSign.cta</source>
        <translation>Подписать PDF</translation>
    </message>
    <message>
        <source>certSign.signing</source>
        <translation>Подписание…</translation>
    </message>
    <message>
        <source>certSign.signedWith</source>
        <translation>Подписано: %1</translation>
    </message>
    <message>
        <source>certSign.identityLabel</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>certSign.success</source>
        <translation>Подписано и сохранено как «%1».</translation>
    </message>
    <message>
        <source>suffix.signed</source>
        <translation>-подписанный</translation>
    </message>
    <message>
        <source>certSign.identitySelfSigned</source>
        <translation>%1 (самоподписанный)</translation>
    </message>
</context>
</TS>
