<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>certSign.error.noCertificate</source>
        <translation>Отсутствует сертификат подписывающего.</translation>
    </message>
    <message>
        <source>certSign.error.emptySignature</source>
        <translation>Созданная подпись пуста.</translation>
    </message>
    <message>
        <source>certSign.error.unknown</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
    <message>
        <source>certSign.unknownSubject</source>
        <translation>Сертификат без имени</translation>
    </message>
    <message>
        <source>certSign.error.noPrivateKey</source>
        <translation>Не удаётся прочитать закрытый ключ сертификата.</translation>
    </message>
    <message>
        <source>certSign.error.signatureFailed</source>
        <translation>Не удалось создать подпись: %1</translation>
    </message>
    <message>
        <source>certSign.error.badPassphrase</source>
        <translation>Неверный пароль файла сертификата.</translation>
    </message>
    <message>
        <source>certSign.error.noIdentityInFile</source>
        <translation>Нет сертификата с закрытым ключом для подписи.</translation>
    </message>
    <message>
        <source>certSign.error.unsupportedAlgorithm</source>
        <translation>Ключ этого сертификата не поддерживает нужный тип подписи.</translation>
    </message>
    <message>
        <source>certSign.error.signatureMismatch</source>
        <translation>Подпись не соответствует сертификату; документ не создан.</translation>
    </message>
    <message>
        <source>certSign.error.importFailed</source>
        <translation>Не удалось прочитать файл сертификата.</translation>
    </message>
    <message>
        <source>certSign.error.persistFailed</source>
        <translation>Не удалось сохранить сертификат в связке ключей; в следующий раз файл придётся выбрать снова.</translation>
    </message>
    <message>
        <source>certSign.error.forgetFailed</source>
        <translation>Не удалось удалить сертификат из связки ключей; он по-прежнему хранится.</translation>
    </message>
    <message>
        <source>certSign.error.withStatus</source>
        <translation>%1 (код %2)</translation>
    </message>
</context>
</TS>
