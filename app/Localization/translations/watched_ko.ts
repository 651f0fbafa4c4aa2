<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>watch.body</source>
        <translation>폴더와 프리셋을 선택하세요. Tessary가 열려 있는 동안 폴더에 새로 들어온 모든 PDF가 프리셋으로 처리되고, 결과는 하위 폴더에 저장됩니다. 원본은 건드리지 않습니다.</translation>
    </message>
    <message>
        <source>watch.needsPreset</source>
        <translation>먼저 ‘처리’ 탭에서 프리셋을 저장하세요. 그러면 그 프리셋으로 폴더를 감시할 수 있습니다.</translation>
    </message>
    <message>
        <source>watch.empty</source>
        <translation>아직 감시 중인 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>watch.add</source>
        <translation>폴더 감시</translation>
    </message>
    <message>
        <source>watch.needsPasswordNote</source>
        <translation>보호를 적용하는 프리셋은 실행할 때마다 암호를 물으므로 폴더를 감시할 수 없습니다.</translation>
    </message>
    <message>
        <source>watch.lossyNote</source>
        <translation>평탄화, 한 장에 여러 페이지, 페이지 크기 조정은 페이지를 영구히 바꿉니다. 결과는 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>watch.toggle</source>
        <translation>%1 감시</translation>
    </message>
    <message>
        <source>watch.presetMissingShort</source>
        <translation>프리셋이 삭제됨</translation>
    </message>
    <message>
        <source>watch.rowSubtitle</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>watch.choosePrompt</source>
        <translation>감시할 폴더 선택</translation>
    </message>
    <message>
        <source>preset.needsPasswordLabel</source>
        <translation>%1(암호 필요)</translation>
    </message>
    <message>
        <source>preset.lossyLabel</source>
        <translation>%1(페이지 변경)</translation>
    </message>
    <message>
        <source>watch.outputFolderDefault</source>
        <translation>처리됨</translation>
    </message>
    <message>
        <source>watch.presetMissing</source>
        <translation>폴더 감시를 멈췄습니다. 해당 프리셋이 더 이상 없습니다.</translation>
    </message>
    <message>
        <source>watch.needsPassword</source>
        <translation>‘%1’ 프리셋은 암호가 필요하므로 폴더를 감시할 수 없습니다.</translation>
    </message>
    <message>
        <source>watch.permissionLost</source>
        <translation>%1 폴더를 열 수 없습니다. 없거나 휴지통에 있거나 권한이 없습니다. 다시 켜면 다시 감시합니다.</translation>
    </message>
    <message>
        <source>watch.bookmarkFailed</source>
        <translation>폴더를 추가하지 못했습니다. 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>quit.watching.title</source>
        <translation>폴더 감시를 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>quit.watching.quit</source>
        <translation>종료</translation>
    </message>
    <message numerus="yes">
        <source>watch.processed</source>
        <translation>
            <numerusform>%2에서 파일 %1개를 처리했습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quit.watching.message</source>
        <translation>
            <numerusform>폴더 %1개를 감시하고 있습니다. 종료하면 Tessary를 다시 열 때까지 새 PDF가 처리되지 않습니다.</numerusform>
        </translation>
    </message>
</context>
</TS>
