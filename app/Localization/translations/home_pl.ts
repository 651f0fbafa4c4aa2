<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir PDF…</source>
        <translation>Otwórz PDF…</translation>
    </message>
    <message>
        <source>batch.subtitle</source>
        <translation>Zastosuj ustawienie wstępne do wielu plików naraz</translation>
    </message>
    <message>
        <source>batch.title</source>
        <translation>Przetwarzanie wsadowe</translation>
    </message>
    <message>
        <source>certSign.cardSubtitle</source>
        <translation>Podpisz PDF certyfikatem cyfrowym (PAdES)</translation>
    </message>
    <message>
        <source>certSign.title</source>
        <translation>Podpis certyfikatem</translation>
    </message>
    <message>
        <source>home.drop.hint</source>
        <translation>Upuść tu plik PDF lub otwórz go</translation>
    </message>
    <message>
        <source>home.local.badge</source>
        <translation>100% lokalnie · bez sieci</translation>
    </message>
    <message>
        <source>home.recent.open</source>
        <translation>Otwórz „%1”</translation>
    </message>
    <message>
        <source>home.recents.title</source>
        <translation>Ostatnie pliki</translation>
    </message>
    <message>
        <source>home.tagline</source>
        <translation>Narzędzia PDF, które działają na twoim komputerze, bez internetu.</translation>
    </message>
    <message>
        <source>Rota, une, protege y transforma tu PDF sin que salga de tu Mac.</source>
        <translation>Obracaj, łącz, chroń i przekształcaj plik PDF, który nie opuszcza twojego komputera.</translation>
    </message>
    <message>
        <source>watch.cardSubtitle</source>
        <translation>Automatycznie przetwarzaj każdy nowy plik PDF w folderze</translation>
    </message>
    <message>
        <source>watch.title</source>
        <translation>Obserwowane foldery</translation>
    </message>
</context>
</TS>
