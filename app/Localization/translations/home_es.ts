<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Abrir PDF…</source>
        <translation>Abrir PDF…</translation>
    </message>
    <message>
        <source>batch.subtitle</source>
        <translation>Aplica un preajuste a muchos archivos a la vez</translation>
    </message>
    <message>
        <source>batch.title</source>
        <translation>Procesamiento por lotes</translation>
    </message>
    <message>
        <source>certSign.cardSubtitle</source>
        <translation>Firma un PDF con un certificado digital (PAdES)</translation>
    </message>
    <message>
        <source>certSign.title</source>
        <translation>Firma con certificado</translation>
    </message>
    <message>
        <source>Este archivo nunca sale de tu Mac. La app no hace ninguna petición de red al procesarlo.</source>
        <translation>Este archivo nunca sale de tu equipo. La app no hace ninguna petición de red al procesarlo.</translation>
    </message>
    <message>
        <source>home.drop.hint</source>
        <translation>Suelta un PDF aquí o ábrelo</translation>
    </message>
    <message>
        <source>home.local.badge</source>
        <translation>100 % local · sin red</translation>
    </message>
    <message>
        <source>home.recent.open</source>
        <translation>Abrir «%1»</translation>
    </message>
    <message>
        <source>home.recents.title</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>home.tagline</source>
        <translation>Herramientas PDF que trabajan en tu equipo, sin conexión.</translation>
    </message>
    <message>
        <source>Rota, une, protege y transforma tu PDF sin que salga de tu Mac.</source>
        <translation>Rota, une, protege y transforma tu PDF sin que salga de tu equipo.</translation>
    </message>
    <message>
        <source>watch.cardSubtitle</source>
        <translation>Procesa automáticamente cada PDF nuevo de una carpeta</translation>
    </message>
    <message>
        <source>watch.title</source>
        <translation>Carpetas vigiladas</translation>
    </message>
</context>
</TS>
