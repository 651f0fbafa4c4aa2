<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>watch.body</source>
        <translation>Escolha uma pasta e uma predefinição: cada PDF novo que chegar à pasta enquanto o Tessary estiver aberto passa pela predefinição, e o resultado é guardado numa subpasta. Os originais não são alterados.</translation>
    </message>
    <message>
        <source>watch.needsPreset</source>
        <translation>Guarde primeiro uma predefinição no separador «Processar»; depois poderá vigiar pastas com ela.</translation>
    </message>
    <message>
        <source>watch.empty</source>
        <translation>Ainda não há pastas vigiadas.</translation>
    </message>
    <message>
        <source>watch.add</source>
        <translation>Vigiar uma pasta</translation>
    </message>
    <message>
        <source>watch.needsPasswordNote</source>
        <translation>As predefinições que protegem pedem uma palavra-passe em cada execução, por isso não podem vigiar pastas.</translation>
    </message>
    <message>
        <source>watch.lossyNote</source>
        <translation>Achatar, várias páginas por folha e redimensionar páginas alteram as páginas de vez: o resultado não pode ser desfeito.</translation>
    </message>
    <message>
        <source>watch.toggle</source>
        <translation>Vigiar %1</translation>
    </message>
    <message>
        <source>watch.presetMissingShort</source>
        <translation>Predefinição eliminada</translation>
    </message>
    <message>
        <source>watch.rowSubtitle</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>watch.choosePrompt</source>
        <translation>Escolha a pasta a vigiar</translation>
    </message>
    <message>
        <source>preset.needsPasswordLabel</source>
        <translation>%1 (pede palavra-passe)</translation>
    </message>
    <message>
        <source>preset.lossyLabel</source>
        <translation>%1 (altera as páginas)</translation>
    </message>
    <message>
        <source>watch.outputFolderDefault</source>
        <translation>Processados</translation>
    </message>
    <message>
        <source>watch.presetMissing</source>
        <translation>Uma pasta deixou de ser vigiada: a sua predefinição já não existe.</translation>
    </message>
    <message>
        <source>watch.needsPassword</source>
        <translation>«%1» pede uma palavra-passe, por isso não pode vigiar pastas.</translation>
    </message>
    <message>
        <source>watch.permissionLost</source>
        <translation>Não é possível abrir %1: não existe, está no lixo ou não tem permissão. Volta a ser vigiada quando a reativar.</translation>
    </message>
    <message>
        <source>watch.bookmarkFailed</source>
        <translation>Não foi possível adicionar a pasta: não pode ser lida.</translation>
    </message>
    <message>
        <source>quit.watching.title</source>
        <translation>Deixar de vigiar as pastas?</translation>
    </message>
    <message>
        <source>quit.watching.quit</source>
        <translation>Sair</translation>
    </message>
    <message numerus="yes">
        <source>watch.processed</source>
        <translation>
            <numerusform>%1 ficheiro processado de %2</numerusform>
            <numerusform>%1 ficheiros processados de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quit.watching.message</source>
        <translation>
            <numerusform>%1 pasta está a ser vigiada. Depois de sair, os novos PDF só são processados quando o Tessary voltar a abrir.</numerusform>
            <numerusform>%1 pastas estão a ser vigiadas. Depois de sair, os novos PDF só são processados quando o Tessary voltar a abrir.</numerusform>
        </translation>
    </message>
</context>
</TS>
