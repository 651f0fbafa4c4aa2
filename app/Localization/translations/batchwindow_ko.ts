<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>batch.tabRun</source>
        <translation>처리</translation>
    </message>
    <message>
        <source>batch.tabWatched</source>
        <translation>감시 폴더</translation>
    </message>
    <message>
        <source>preset.nameTitle</source>
        <translation>프리셋 저장</translation>
    </message>
    <message>
        <source>preset.namePlaceholder</source>
        <translation>프리셋 이름</translation>
    </message>
    <message>
        <source>preset.nameBody</source>
        <translation>현재 단계를 이 이름으로 저장해 다시 쓰거나 감시 폴더에서 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>batch.passwordTitle</source>
        <translation>보호에 사용할 암호</translation>
    </message>
    <message>
        <source>batch.passwordPlaceholder</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>batch.passwordBody</source>
        <translation>결과 PDF마다 이 암호로 암호화됩니다. 암호는 어디에도 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>batch.run</source>
        <translation>처리</translation>
    </message>
    <message numerus="yes">
        <source>batch.runCount</source>
        <translation>
            <numerusform>파일 %1개 처리</numerusform>
        </translation>
    </message>
    <message>
        <source>preset.menu</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>preset.delete</source>
        <translation>‘%1’ 삭제</translation>
    </message>
    <message>
        <source>preset.delete.confirmTitle</source>
        <translation>‘%1’ 프리셋을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>preset.delete.confirmMessage</source>
        <translation>이 프리셋을 사용하는 감시 폴더는 더 이상 파일을 처리하지 않습니다. 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>preset.saveCurrent</source>
        <translation>프리셋으로 저장…</translation>
    </message>
    <message>
        <source>batch.stepsTitle</source>
        <translation>1. 단계</translation>
    </message>
    <message>
        <source>batch.addStep</source>
        <translation>+ 단계 추가</translation>
    </message>
    <message>
        <source>batch.chainNote</source>
        <translation>단계는 각 파일에 위에서 아래로 차례대로 적용됩니다.</translation>
    </message>
    <message>
        <source>batch.lossyNote</source>
        <translation>평탄화, 한 장에 여러 페이지, 페이지 크기 조정은 결과를 되돌릴 수 없게 바꿉니다.</translation>
    </message>
    <message>
        <source>batch.protectLastNote</source>
        <translation>보호는 마지막 단계여야 합니다. 뒤의 단계는 암호화된 PDF를 열 수 없어 실패합니다.</translation>
    </message>
    <message>
        <source>batch.stepNumber</source>
        <translation>%1단계</translation>
    </message>
    <message>
        <source>batch.moveStepUp</source>
        <translation>단계를 위로</translation>
    </message>
    <message>
        <source>batch.moveStepDown</source>
        <translation>단계를 아래로</translation>
    </message>
    <message>
        <source>batch.removeStep</source>
        <translation>단계 제거</translation>
    </message>
    <message>
        <source>batch.protectNote</source>
        <translation>암호는 시작할 때 묻고 저장하지 않습니다.</translation>
    </message>
    <message>
        <source>batch.removeComments</source>
        <translation>코멘트 및 메모</translation>
    </message>
    <message>
        <source>batch.removeMarks</source>
        <translation>강조 및 마크업</translation>
    </message>
    <message>
        <source>batch.removeStamps</source>
        <translation>스탬프</translation>
    </message>
    <message>
        <source>batch.removeLinks</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>batch.flattenForms</source>
        <translation>양식 필드</translation>
    </message>
    <message>
        <source>batch.flattenAnnotations</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>batch.flattenNothing</source>
        <translation>하나 이상 선택하세요. 그렇지 않으면 모든 파일이 이 단계에서 실패합니다.</translation>
    </message>
    <message>
        <source>batch.step2</source>
        <translation>2. 파일</translation>
    </message>
    <message>
        <source>batch.clear</source>
        <translation>비우기</translation>
    </message>
    <message>
        <source>batch.dropHint</source>
        <translation>PDF를 여기로 끌어오거나 선택하세요</translation>
    </message>
    <message>
        <source>batch.pickFiles</source>
        <translation>파일 선택…</translation>
    </message>
    <message numerus="yes">
        <source>batch.fileCount</source>
        <translation>
            <numerusform>파일 %1개</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.step3</source>
        <translation>3. 저장 위치</translation>
    </message>
    <message>
        <source>batch.chooseFolderButton</source>
        <translation>출력 폴더 선택…</translation>
    </message>
    <message>
        <source>batch.safetyNote</source>
        <translation>원본은 바뀌지 않습니다. 결과는 항상 새 파일이며 다른 파일을 덮어쓰지 않습니다.</translation>
    </message>
    <message numerus="yes">
        <source>batch.progressCount</source>
        <translation>
            <numerusform>%1 / %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done</source>
        <translation>
            <numerusform>%1개 완료 · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>batch.done/%2</source>
        <translation>
            <numerusform>%2개 실패</numerusform>
        </translation>
    </message>
    <message>
        <source>batch.revealInFinder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>제거</translation>
    </message>
    <message numerus="yes">
        <source>batch.notReached</source>
        <translation>
            <numerusform>취소됨: %1개 처리 안 됨</numerusform>
        </translation>
    </message>
</context>
</TS>
