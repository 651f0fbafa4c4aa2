<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>sign.notQualified</source>
        <translation>Bu, imzanızın bir görüntüsünü sayfaya yerleştirir. Sertifikalı bir dijital imza değildir ve nitelikli imza olarak hukuki geçerliliği yoktur.</translation>
    </message>
    <message>
        <source>sign.pickImage</source>
        <translation>İmza görüntüsünü seç…</translation>
    </message>
    <message>
        <source>sign.changeImage</source>
        <translation>Görüntüyü değiştir…</translation>
    </message>
    <message>
        <source>sign.pngHint</source>
        <translation>Saydam arka planlı bir PNG en iyi sonucu verir.</translation>
    </message>
    <message>
        <source>sign.pageStepper</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>sign.previewLabel</source>
        <translation>İmzanın yeri</translation>
    </message>
    <message>
        <source>sign.previewHint</source>
        <translation>Dikdörtgeni sürükleyin veya ok tuşlarıyla taşıyın; Shift ile 10’ar nokta.</translation>
    </message>
    <message>
        <source>sign.dragHint</source>
        <translation>Dikdörtgeni imzanın olacağı yere sürükleyin.</translation>
    </message>
    <message>
        <source>sign.widthLabel</source>
        <translation>Genişlik: %1 pt</translation>
    </message>
    <message>
        <source>sign.rotationWarning</source>
        <translation>Bu sayfa %1° döndürülmüş: imza, sayfa burada nasıl görünüyorsa öyle yerleştirilir ve dik durur.</translation>
    </message>
    <message>
        <source>sign.cta</source>
        <translation>İmzayı yerleştir</translation>
    </message>
    <message>
        <source>sign.signing</source>
        <translation>İmza yerleştiriliyor…</translation>
    </message>
</context>
</TS>
