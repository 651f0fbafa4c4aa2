<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Ajustes</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Tessary</source>
        <translation>Tessary</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>El cambio de idioma se aplica al instante, sin reiniciar la app.</source>
        <translation>언어 변경은 앱을 다시 시작하지 않아도 바로 적용됩니다.</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>라이트</translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation>다크</translation>
    </message>
    <message>
        <source>Carpeta de salida</source>
        <translation>출력 폴더</translation>
    </message>
    <message>
        <source>Preguntar siempre</source>
        <translation>항상 묻기</translation>
    </message>
    <message>
        <source>Carpeta fija</source>
        <translation>고정 폴더</translation>
    </message>
    <message>
        <source>Ninguna carpeta elegida</source>
        <translation>선택한 폴더 없음</translation>
    </message>
    <message>
        <source>Elegir carpeta…</source>
        <translation>폴더 선택…</translation>
    </message>
    <message>
        <source>Las herramientas guardarán aquí sin preguntar. «Guardar como…» sigue dejándote elegir.</source>
        <translation>도구는 묻지 않고 여기에 저장합니다. ‘다른 이름으로 저장…’에서는 계속 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>Comportamiento</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Abrir el resultado al terminar</source>
        <translation>완료되면 결과 열기</translation>
    </message>
    <message>
        <source>Seleccionado</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>Al abrir un documento</source>
        <translation>문서를 열 때</translation>
    </message>
    <message>
        <source>Una página</source>
        <translation>한 페이지</translation>
    </message>
    <message>
        <source>Dos páginas</source>
        <translation>두 페이지</translation>
    </message>
    <message>
        <source>Desplazamiento continuo</source>
        <translation>연속 스크롤</translation>
    </message>
    <message>
        <source>Portada aparte, como en un libro</source>
        <translation>표지를 따로, 책처럼</translation>
    </message>
    <message>
        <source>about.windowTitle</source>
        <translation>Tessary 정보</translation>
    </message>
    <message>
        <source>Tess</source>
        <translation>Tess</translation>
    </message>
    <message>
        <source>ary</source>
        <translation>ary</translation>
    </message>
    <message>
        <source>✓</source>
        <translation>✓</translation>
    </message>
    <message>
        <source>Tessary contributors</source>
        <translation>Tessary contributors</translation>
    </message>
    <message>
        <source>© Tessary contributors</source>
        <translation>© Tessary contributors</translation>
    </message>
    <message>
        <source>about.description</source>
        <translation>데스크톱용 PDF 도구: 보기, 주석, 병합, 분할, 압축, 보호, 서명을 모두 내 컴퓨터에서.</translation>
    </message>
    <message>
        <source>about.spec.builtWith</source>
        <translation>기반 기술</translation>
    </message>
    <message>
        <source>about.spec.builtWith.value</source>
        <translation>C++20 · Qt 6 · PDFium · qpdf</translation>
    </message>
    <message>
        <source>about.spec.processed</source>
        <translation>처리</translation>
    </message>
    <message>
        <source>about.spec.processed.value</source>
        <translation>내 컴퓨터에서, 오프라인</translation>
    </message>
    <message>
        <source>about.spec.files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>about.spec.files.value</source>
        <translation>컴퓨터 밖으로 나가지 않음</translation>
    </message>
    <message>
        <source>about.spec.tracking</source>
        <translation>추적</translation>
    </message>
    <message>
        <source>about.spec.tracking.value</source>
        <translation>없음, 원격 측정 없음</translation>
    </message>
    <message>
        <source>about.spec.tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>about.spec.tools.value</source>
        <translation>26개 도구, 14개 언어</translation>
    </message>
    <message>
        <source>about.publishedBy</source>
        <translation>게시자</translation>
    </message>
    <message>
        <source>about.madeWith</source>
        <translation>오픈 소스 소프트웨어로 만들었으며, 각 구성 요소는 고유한 라이선스를 따릅니다.</translation>
    </message>
    <message>
        <source>about.link.licenses</source>
        <translation>오픈 소스 고지</translation>
    </message>
    <message>
        <source>about.link.website</source>
        <translation>웹사이트</translation>
    </message>
    <message>
        <source>about.link.privacy</source>
        <translation>개인정보</translation>
    </message>
    <message>
        <source>about.link.terms</source>
        <translation>약관</translation>
    </message>
    <message>
        <source>about.link.support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>about.footer.tag</source>
        <translation>Linux용</translation>
    </message>
    <message>
        <source>licenses.windowTitle</source>
        <translation>오픈 소스 고지</translation>
    </message>
    <message>
        <source>licenses.unavailable</source>
        <translation>이 프로그램 사본에서는 오픈 소스 고지를 사용할 수 없습니다.</translation>
    </message>
</context>
</TS>
