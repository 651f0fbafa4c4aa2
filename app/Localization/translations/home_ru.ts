<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir PDF…</source>
        <translation>Открыть PDF…</translation>
    </message>
    <message>
        <source>batch.subtitle</source>
        <translation>Применить набор действий сразу ко многим файлам</translation>
    </message>
    <message>
        <source>batch.title</source>
        <translation>Пакетная обработка</translation>
    </message>
    <message>
        <source>certSign.cardSubtitle</source>
        <translation>Подписать PDF цифровым сертификатом (PAdES)</translation>
    </message>
    <message>
        <source>certSign.title</source>
        <translation>Подпись сертификатом</translation>
    </message>
    <message>
        <source>Este archivo nunca sale de tu Mac. La app no hace ninguna petición de red al procesarlo.</source>
        <translation>Этот файл никогда не покидает ваш компьютер. При обработке приложение не делает сетевых запросов.</translation>
    </message>
    <message>
        <source>home.drop.hint</source>
        <translation>Перетащите PDF сюда или откройте его</translation>
    </message>
    <message>
        <source>home.local.badge</source>
        <translation>100% локально · без сети</translation>
    </message>
    <message>
        <source>home.recent.open</source>
        <translation>Открыть «%1»</translation>
    </message>
    <message>
        <source>home.recents.title</source>
        <translation>Недавние файлы</translation>
    </message>
    <message>
        <source>home.tagline</source>
        <translation>Инструменты для PDF, которые работают на вашем компьютере без интернета.</translation>
    </message>
    <message>
        <source>Rota, une, protege y transforma tu PDF sin que salga de tu Mac.</source>
        <translation>Поворачивайте, объединяйте, защищайте и преобразуйте PDF — файл не покидает ваш компьютер.</translation>
    </message>
    <message>
        <source>watch.cardSubtitle</source>
        <translation>Автоматически обрабатывать каждый новый PDF в папке</translation>
    </message>
    <message>
        <source>watch.title</source>
        <translation>Отслеживаемые папки</translation>
    </message>
</context>
</TS>
