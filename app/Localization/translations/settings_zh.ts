<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Ajustes</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Tessary</source>
        <translation>Tessary</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>El cambio de idioma se aplica al instante, sin reiniciar la app.</source>
        <translation>语言更改立即生效，无需重新启动应用。</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Carpeta de salida</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>Preguntar siempre</source>
        <translation>每次询问</translation>
    </message>
    <message>
        <source>Carpeta fija</source>
        <translation>固定文件夹</translation>
    </message>
    <message>
        <source>Ninguna carpeta elegida</source>
        <translation>未选择文件夹</translation>
    </message>
    <message>
        <source>Elegir carpeta…</source>
        <translation>选择文件夹…</translation>
    </message>
    <message>
        <source>Las herramientas guardarán aquí sin preguntar. «Guardar como…» sigue dejándote elegir.</source>
        <translation>工具将直接保存到这里，不再询问。“另存为…”仍可让你选择。</translation>
    </message>
    <message>
        <source>Comportamiento</source>
        <translation>行为</translation>
    </message>
    <message>
        <source>Abrir el resultado al terminar</source>
        <translation>完成后打开结果</translation>
    </message>
    <message>
        <source>Seleccionado</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Al abrir un documento</source>
        <translation>打开文档时</translation>
    </message>
    <message>
        <source>Una página</source>
        <translation>单页</translation>
    </message>
    <message>
        <source>Dos páginas</source>
        <translation>双页</translation>
    </message>
    <message>
        <source>Desplazamiento continuo</source>
        <translation>连续滚动</translation>
    </message>
    <message>
        <source>Portada aparte, como en un libro</source>
        <translation>封面单独显示，如同书本</translation>
    </message>
    <message>
        <source>about.windowTitle</source>
        <translation>关于 Tessary</translation>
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
        <translation>桌面 PDF 工具：查看、批注、合并、拆分、压缩、保护和签名，全部在你自己的电脑上完成。</translation>
    </message>
    <message>
        <source>about.spec.builtWith</source>
        <translation>构建于</translation>
    </message>
    <message>
        <source>about.spec.builtWith.value</source>
        <translation>C++20 · Qt 6 · PDFium · qpdf</translation>
    </message>
    <message>
        <source>about.spec.processed</source>
        <translation>处理</translation>
    </message>
    <message>
        <source>about.spec.processed.value</source>
        <translation>在你的电脑上，离线</translation>
    </message>
    <message>
        <source>about.spec.files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>about.spec.files.value</source>
        <translation>从不离开你的电脑</translation>
    </message>
    <message>
        <source>about.spec.tracking</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <source>about.spec.tracking.value</source>
        <translation>无，不收集遥测数据</translation>
    </message>
    <message>
        <source>about.spec.tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>about.spec.tools.value</source>
        <translation>26 种工具，14 种语言</translation>
    </message>
    <message>
        <source>about.publishedBy</source>
        <translation>发布者</translation>
    </message>
    <message>
        <source>about.madeWith</source>
        <translation>使用开源软件构建；每个组件保留各自的许可证。</translation>
    </message>
    <message>
        <source>about.link.licenses</source>
        <translation>开源声明</translation>
    </message>
    <message>
        <source>about.link.website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>about.link.privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>about.link.terms</source>
        <translation>条款</translation>
    </message>
    <message>
        <source>about.link.support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>about.footer.tag</source>
        <translation>为 Linux 打造</translation>
    </message>
    <message>
        <source>licenses.windowTitle</source>
        <translation>开源声明</translation>
    </message>
    <message>
        <source>licenses.unavailable</source>
        <translation>此程序副本中没有可用的开源声明。</translation>
    </message>
</context>
</TS>
