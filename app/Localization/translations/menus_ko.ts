<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>menu.file</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>menu.edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>menu.view</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>menu.window</source>
        <translation>창(&amp;W)</translation>
    </message>
    <message>
        <source>menu.help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>menu.newWindow</source>
        <translation>새 창</translation>
    </message>
    <message>
        <source>Abrir…</source>
        <translation>열기…</translation>
    </message>
    <message>
        <source>recent.menu</source>
        <translation>최근 항목 열기</translation>
    </message>
    <message>
        <source>recent.empty</source>
        <translation>최근 문서 없음</translation>
    </message>
    <message>
        <source>recent.clear</source>
        <translation>메뉴 지우기</translation>
    </message>
    <message>
        <source>menu.quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>menu.redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>menu.cut</source>
        <translation>오려두기</translation>
    </message>
    <message>
        <source>menu.copy</source>
        <translation>복사하기</translation>
    </message>
    <message>
        <source>menu.paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>menu.selectAll</source>
        <translation>전체 선택</translation>
    </message>
    <message>
        <source>search.find</source>
        <translation>찾기…</translation>
    </message>
    <message>
        <source>menu.settings</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>view.mode.singlePage</source>
        <translation>단일 페이지</translation>
    </message>
    <message>
        <source>view.mode.continuous</source>
        <translation>연속</translation>
    </message>
    <message>
        <source>view.mode.twoUp</source>
        <translation>두 페이지</translation>
    </message>
    <message>
        <source>view.mode.twoUpContinuous</source>
        <translation>두 페이지 연속</translation>
    </message>
    <message>
        <source>view.coverPage</source>
        <translation>표지</translation>
    </message>
    <message>
        <source>view.actualSize</source>
        <translation>실제 크기</translation>
    </message>
    <message>
        <source>view.fitWindow</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>view.firstPage</source>
        <translation>첫 페이지</translation>
    </message>
    <message>
        <source>view.previousPage</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>view.nextPage</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>view.lastPage</source>
        <translation>마지막 페이지</translation>
    </message>
    <message>
        <source>view.speak</source>
        <translation>소리 내어 읽기</translation>
    </message>
    <message>
        <source>view.pauseSpeaking</source>
        <translation>읽기 일시 정지</translation>
    </message>
    <message>
        <source>view.resumeSpeaking</source>
        <translation>읽기 재개</translation>
    </message>
    <message>
        <source>view.stopSpeaking</source>
        <translation>읽기 중단</translation>
    </message>
    <message>
        <source>batch.menuItem</source>
        <translation>일괄 처리…</translation>
    </message>
    <message>
        <source>certSign.menuItem</source>
        <translation>인증서로 서명…</translation>
    </message>
    <message>
        <source>tab.next</source>
        <translation>다음 탭</translation>
    </message>
    <message>
        <source>tab.previous</source>
        <translation>이전 탭</translation>
    </message>
    <message>
        <source>about.menuTitle</source>
        <translation>Tessary에 관하여</translation>
    </message>
    <message>
        <source>quit.batchRunning.title</source>
        <translation>일괄 처리가 진행 중입니다</translation>
    </message>
    <message>
        <source>quit.batchRunning.message</source>
        <translation>지금 종료하면 남은 파일은 처리되지 않습니다.</translation>
    </message>
    <message>
        <source>quit.batchRunning.quit</source>
        <translation>그래도 종료</translation>
    </message>
    <message>
        <source>menu.tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
</context>
</TS>
