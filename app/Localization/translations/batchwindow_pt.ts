<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>batch.tabRun</source>
        <translation>Processar</translation>
    </message>
    <message>
        <source>batch.tabWatched</source>
        <translation>Pastas vigiadas</translation>
    </message>
    <message>
        <source>preset.nameTitle</source>
        <translation>Guardar predefinição</translation>
    </message>
    <message>
        <source>preset.namePlaceholder</source>
        <translation>Nome da predefinição</translation>
    </message>
    <message>
        <source>preset.nameBody</source>
        <translation>Os passos atuais são guardados com este nome, para os voltar a usar aqui ou numa pasta vigiada.</translation>
    </message>
    <message>
        <source>batch.passwordTitle</source>
        <translation>Palavra-passe para proteger</translation>
    </message>
    <message>
        <source>batch.passwordPlaceholder</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>batch.passwordBody</source>
        <translation>Cada PDF resultante será encriptado com esta palavra-passe. Não é guardada em lado nenhum.</translation>
    </message>
    <message>
        <source>batch.run</source>
        <translation>Processar</translation>
    </message>
    <message numerus="yes">
        <source>batch.runCount</source>
        <translation>
            <numerusform>Processar %1 ficheiro</numerusform>
            <numerusform>Processar %1 ficheiros</numerusform>
        </translation>
    </message>
    <message>
        <source>preset.menu</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>preset.delete</source>
        <translation>Eliminar «%1»</translation>
    </message>
    <message>
        <source>preset.delete.confirmTitle</source>
        <translation>Eliminar a predefinição «%1»?</translation>
    </message>
    <message>
        <source>preset.delete.confirmMessage</source>
        <translation>As pastas vigiadas que a usam deixarão de processar ficheiros. Não é possível desfazer.</translation>
    </message>
    <message>
        <source>preset.saveCurrent</source>
        <translation>Guardar como predefinição…</translation>
    </message>
    <message>
        <source>batch.stepsTitle</source>
        <translation>1. Passos</translation>
    </message>
    <message>
        <source>batch.addStep</source>
        <translation>+ Adicionar passo</translation>
    </message>
    <message>
        <source>batch.chainNote</source>
        <translation>Os passos são aplicados a cada ficheiro por ordem, de cima para baixo.</translation>
    </message>
    <message>
        <source>batch.lossyNote</source>
        <translation>Achatar, várias páginas por folha e redimensionar páginas alteram os resultados de forma irreversível.</translation>
    </message>
    <message>
        <source>batch.protectLastNote</source>
        <translation>Proteger tem de ser o último passo: os passos seguintes não conseguem abrir um PDF encriptado e falharão.</translation>
    </message>
    <message>
        <source>batch.stepNumber</source>
        <translation>Passo %1</translation>
    </message>
    <message>
        <source>batch.moveStepUp</source>
        <translation>Mover passo para cima</translation>
    </message>
    <message>
        <source>batch.moveStepDown</source>
        <translation>Mover passo para baixo</translation>
    </message>
    <message>
        <source>batch.removeStep</source>
        <translation>Remover passo</translation>
    </message>
    <message>
        <source>batch.protectNote</source>
        <translation>A palavra-passe é pedida ao iniciar e nunca é guardada.</translation>
    </message>
    <message>
        <source>batch.removeComments</source>
        <translation>Comentários e notas</translation>
    </message>
    <message>
        <source>batch.removeMarks</source>
        <translation>Realces e marcações</translation>
    </message>
    <message>
        <source>batch.removeStamps</source>
        <translation>Carimbos</translation>
    </message>
    <message>
        <source>batch.removeLinks</source>
        <translation>Ligações</translation>
    </message>
    <message>
        <source>batch.flattenForms</source>
        <translation>Campos de formulário</translation>
    </message>
    <message>
        <source>batch.flattenAnnotations</source>
        <translation>Anotações</translation>
    </message>
    <message>
        <source>batch.flattenNothing</source>
        <translation>Marque pelo menos uma opção; caso contrário, todos os ficheiros falham neste passo.</translation>
    </message>
    <message>
        <source>batch.step2</source>
        <translation>2. Ficheiros</translation>
    </message>
    <message>
        <source>batch.clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>batch.dropHint</source>
        <translation>Arraste os PDF para aqui ou escolha-os</translation>
    </message>
    <message>
        <source>batch.pickFiles</source>
        <translation>Escolher ficheiros…</translation>
    </message>
    <message numerus="yes">
        <source>batch.fileCount</source>
        <translation>
            <numerusform>%1 ficheiro</numerusform>
            <numerusform>%1 ficheiros</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.step3</source>
        <translation>3. Destino</translation>
    </message>
    <message>
        <source>batch.chooseFolderButton</source>
        <translation>Escolher pasta de destino…</translation>
    </message>
    <message>
        <source>batch.safetyNote</source>
        <translation>Os originais não são alterados: cada resultado é um ficheiro novo e nunca substitui outro.</translation>
    </message>
    <message numerus="yes">
        <source>batch.progressCount</source>
        <translation>
            <numerusform>%1 de %2</numerusform>
            <numerusform>%1 de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done</source>
        <translation>
            <numerusform>%1 ficheiro concluído · %2</numerusform>
            <numerusform>%1 ficheiros concluídos · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done/%2</source>
        <translation>
            <numerusform>%2 com erros</numerusform>
            <numerusform>%2 com erros</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.revealInFinder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Remover</translation>
    </message>
    <message numerus="yes">
        <source>batch.notReached</source>
        <translation>
            <numerusform>cancelado: %1 ficheiro por processar</numerusform>
            <numerusform>cancelado: %1 ficheiros por processar</numerusform>
        </translation>
    </message>
</context>
</TS>
