<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>batch.tabRun</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>batch.tabWatched</source>
        <translation>Watched folders</translation>
    </message>
    <message>
        <source>preset.nameTitle</source>
        <translation>Save preset</translation>
    </message>
    <message>
        <source>preset.namePlaceholder</source>
        <translation>Preset name</translation>
    </message>
    <message>
        <source>preset.nameBody</source>
        <translation>The current steps are saved under this name, to use again or in a watched folder.</translation>
    </message>
    <message>
        <source>batch.passwordTitle</source>
        <translation>Protection password</translation>
    </message>
    <message>
        <source>batch.passwordPlaceholder</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>batch.passwordBody</source>
        <translation>Every resulting PDF is encrypted with this password. It is not stored anywhere.</translation>
    </message>
    <message>
        <source>batch.run</source>
        <translation>Run</translation>
    </message>
    <message numerus="yes">
        <source>batch.runCount</source>
        <translation>
            <numerusform>Process %1 file</numerusform>
            <numerusform>Process %1 files</numerusform>
        </translation>
    </message>
    <message>
        <source>preset.menu</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>preset.delete</source>
        <translation>Delete “%1”</translation>
    </message>
    <message>
        <source>preset.delete.confirmTitle</source>
        <translation>Delete the preset “%1”?</translation>
    </message>
    <message>
        <source>preset.delete.confirmMessage</source>
        <translation>Watched folders that use it will stop processing files. This cannot be undone.</translation>
    </message>
    <message>
        <source>preset.saveCurrent</source>
        <translation>Save as preset…</translation>
    </message>
    <message>
        <source>batch.stepsTitle</source>
        <translation>1. Steps</translation>
    </message>
    <message>
        <source>batch.addStep</source>
        <translation>+ Add step</translation>
    </message>
    <message>
        <source>batch.chainNote</source>
        <translation>The steps are applied to each file in order, from top to bottom.</translation>
    </message>
    <message>
        <source>batch.lossyNote</source>
        <translation>Flattening, several pages per sheet and scaling pages change the results in ways that cannot be undone.</translation>
    </message>
    <message>
        <source>batch.protectLastNote</source>
        <translation>Protect must be the last step: the steps after it cannot open an encrypted PDF and will fail.</translation>
    </message>
    <message>
        <source>batch.stepNumber</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>batch.moveStepUp</source>
        <translation>Move step up</translation>
    </message>
    <message>
        <source>batch.moveStepDown</source>
        <translation>Move step down</translation>
    </message>
    <message>
        <source>batch.removeStep</source>
        <translation>Remove step</translation>
    </message>
    <message>
        <source>batch.protectNote</source>
        <translation>The password is asked for when the run starts and is never stored.</translation>
    </message>
    <message>
        <source>batch.removeComments</source>
        <translation>Comments and notes</translation>
    </message>
    <message>
        <source>batch.removeMarks</source>
        <translation>Highlights and markup</translation>
    </message>
    <message>
        <source>batch.removeStamps</source>
        <translation>Stamps</translation>
    </message>
    <message>
        <source>batch.removeLinks</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>batch.flattenForms</source>
        <translation>Form fields</translation>
    </message>
    <message>
        <source>batch.flattenAnnotations</source>
        <translation>Annotations</translation>
    </message>
    <message>
        <source>batch.flattenNothing</source>
        <translation>Tick at least one option, or every file fails at this step.</translation>
    </message>
    <message>
        <source>batch.step2</source>
        <translation>2. Files</translation>
    </message>
    <message>
        <source>batch.clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>batch.dropHint</source>
        <translation>Drag PDFs here or choose them</translation>
    </message>
    <message>
        <source>batch.pickFiles</source>
        <translation>Choose files…</translation>
    </message>
    <message numerus="yes">
        <source>batch.fileCount</source>
        <translation>
            <numerusform>%1 file</numerusform>
            <numerusform>%1 files</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.step3</source>
        <translation>3. Destination</translation>
    </message>
    <message>
        <source>batch.chooseFolderButton</source>
        <translation>Choose output folder…</translation>
    </message>
    <message>
        <source>batch.safetyNote</source>
        <translation>The originals are not changed: each result is a new file and never replaces another.</translation>
    </message>
    <message numerus="yes">
        <source>batch.progressCount</source>
        <translation>
            <numerusform>%1 of %2</numerusform>
            <numerusform>%1 of %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done</source>
        <translation>
            <numerusform>%1 file done · %2</numerusform>
            <numerusform>%1 files done · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done/%2</source>
        <translation>
            <numerusform>%2 failed</numerusform>
            <numerusform>%2 failed</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.revealInFinder</source>
        <translation>Show in folder</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Remove</translation>
    </message>
    <message numerus="yes">
        <source>batch.notReached</source>
        <translation>
            <numerusform>cancelled: %1 file not processed</numerusform>
            <numerusform>cancelled: %1 files not processed</numerusform>
        </translation>
    </message>
</context>
</TS>
