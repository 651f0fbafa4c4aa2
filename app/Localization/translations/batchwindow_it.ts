<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>batch.tabRun</source>
        <translation>Elabora</translation>
    </message>
    <message>
        <source>batch.tabWatched</source>
        <translation>Cartelle monitorate</translation>
    </message>
    <message>
        <source>preset.nameTitle</source>
        <translation>Salva preset</translation>
    </message>
    <message>
        <source>preset.namePlaceholder</source>
        <translation>Nome del preset</translation>
    </message>
    <message>
        <source>preset.nameBody</source>
        <translation>I passaggi attuali vengono salvati con questo nome, per riusarli o in una cartella monitorata.</translation>
    </message>
    <message>
        <source>batch.passwordTitle</source>
        <translation>Password di protezione</translation>
    </message>
    <message>
        <source>batch.passwordPlaceholder</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>batch.passwordBody</source>
        <translation>Ogni PDF risultante sarà cifrato con questa password, che non viene salvata da nessuna parte.</translation>
    </message>
    <message>
        <source>batch.run</source>
        <translation>Elabora</translation>
    </message>
    <message numerus="yes">
        <source>batch.runCount</source>
        <translation>
            <numerusform>Elabora %1 file</numerusform>
            <numerusform>Elabora %1 file</numerusform>
        </translation>
    </message>
    <message>
        <source>preset.menu</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>preset.delete</source>
        <translation>Elimina «%1»</translation>
    </message>
    <message>
        <source>preset.delete.confirmTitle</source>
        <translation>Eliminare il preset «%1»?</translation>
    </message>
    <message>
        <source>preset.delete.confirmMessage</source>
        <translation>Le cartelle monitorate che lo usano smetteranno di elaborare file. L’operazione non si può annullare.</translation>
    </message>
    <message>
        <source>preset.saveCurrent</source>
        <translation>Salva come preset…</translation>
    </message>
    <message>
        <source>batch.stepsTitle</source>
        <translation>1. Passaggi</translation>
    </message>
    <message>
        <source>batch.addStep</source>
        <translation>+ Aggiungi passaggio</translation>
    </message>
    <message>
        <source>batch.chainNote</source>
        <translation>I passaggi vengono applicati a ogni file in ordine, dall’alto in basso.</translation>
    </message>
    <message>
        <source>batch.lossyNote</source>
        <translation>Appiattire, più pagine per foglio e ridimensionare le pagine cambiano i risultati in modo irreversibile.</translation>
    </message>
    <message>
        <source>batch.protectLastNote</source>
        <translation>Proteggi deve essere l’ultimo passaggio: quelli successivi non possono aprire un PDF cifrato e non riusciranno.</translation>
    </message>
    <message>
        <source>batch.stepNumber</source>
        <translation>Passaggio %1</translation>
    </message>
    <message>
        <source>batch.moveStepUp</source>
        <translation>Sposta passaggio su</translation>
    </message>
    <message>
        <source>batch.moveStepDown</source>
        <translation>Sposta passaggio giù</translation>
    </message>
    <message>
        <source>batch.removeStep</source>
        <translation>Rimuovi passaggio</translation>
    </message>
    <message>
        <source>batch.protectNote</source>
        <translation>La password viene chiesta all’avvio e non viene mai salvata.</translation>
    </message>
    <message>
        <source>batch.removeComments</source>
        <translation>Commenti e note</translation>
    </message>
    <message>
        <source>batch.removeMarks</source>
        <translation>Evidenziazioni e segni</translation>
    </message>
    <message>
        <source>batch.removeStamps</source>
        <translation>Timbri</translation>
    </message>
    <message>
        <source>batch.removeLinks</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>batch.flattenForms</source>
        <translation>Campi modulo</translation>
    </message>
    <message>
        <source>batch.flattenAnnotations</source>
        <translation>Annotazioni</translation>
    </message>
    <message>
        <source>batch.flattenNothing</source>
        <translation>Seleziona almeno un’opzione, altrimenti ogni file non supererà questo passaggio.</translation>
    </message>
    <message>
        <source>batch.step2</source>
        <translation>2. File</translation>
    </message>
    <message>
        <source>batch.clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>batch.dropHint</source>
        <translation>Trascina qui i PDF o sceglili</translation>
    </message>
    <message>
        <source>batch.pickFiles</source>
        <translation>Scegli file…</translation>
    </message>
    <message numerus="yes">
        <source>batch.fileCount</source>
        <translation>
            <numerusform>%1 file</numerusform>
            <numerusform>%1 file</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.step3</source>
        <translation>3. Destinazione</translation>
    </message>
    <message>
        <source>batch.chooseFolderButton</source>
        <translation>Scegli cartella di destinazione…</translation>
    </message>
    <message>
        <source>batch.safetyNote</source>
        <translation>Gli originali non vengono modificati: ogni risultato è un nuovo file e non ne sostituisce mai un altro.</translation>
    </message>
    <message numerus="yes">
        <source>batch.progressCount</source>
        <translation>
            <numerusform>%1 di %2</numerusform>
            <numerusform>%1 di %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done</source>
        <translation>
            <numerusform>%1 file completato · %2</numerusform>
            <numerusform>%1 file completati · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done/%2</source>
        <translation>
            <numerusform>%2 non riuscito</numerusform>
            <numerusform>%2 non riusciti</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.revealInFinder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Rimuovi</translation>
    </message>
    <message numerus="yes">
        <source>batch.notReached</source>
        <translation>
            <numerusform>annullato: %1 file non elaborato</numerusform>
            <numerusform>annullato: %1 file non elaborati</numerusform>
        </translation>
    </message>
</context>
</TS>
