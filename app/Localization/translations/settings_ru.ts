<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>Ajustes</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Tessary</source>
        <translation>Tessary</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>El cambio de idioma se aplica al instante, sin reiniciar la app.</source>
        <translation>Новый язык применяется сразу, без перезапуска приложения.</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Светлое</translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation>Тёмное</translation>
    </message>
    <message>
        <source>Carpeta de salida</source>
        <translation>Папка для результатов</translation>
    </message>
    <message>
        <source>Preguntar siempre</source>
        <translation>Всегда спрашивать</translation>
    </message>
    <message>
        <source>Carpeta fija</source>
        <translation>Постоянная папка</translation>
    </message>
    <message>
        <source>Ninguna carpeta elegida</source>
        <translation>Папка не выбрана</translation>
    </message>
    <message>
        <source>Elegir carpeta…</source>
        <translation>Выбрать папку…</translation>
    </message>
    <message>
        <source>Las herramientas guardarán aquí sin preguntar. «Guardar como…» sigue dejándote elegir.</source>
        <translation>Инструменты будут сохранять сюда без вопросов. «Сохранить как…» по-прежнему позволяет выбрать.</translation>
    </message>
    <message>
        <source>Comportamiento</source>
        <translation>Поведение</translation>
    </message>
    <message>
        <source>Abrir el resultado al terminar</source>
        <translation>Открывать результат по завершении</translation>
    </message>
    <message>
        <source>Seleccionado</source>
        <translation>Выбрано</translation>
    </message>
    <message>
        <source>Al abrir un documento</source>
        <translation>При открытии документа</translation>
    </message>
    <message>
        <source>Una página</source>
        <translation>Одна страница</translation>
    </message>
    <message>
        <source>Dos páginas</source>
        <translation>Две страницы</translation>
    </message>
    <message>
        <source>Desplazamiento continuo</source>
        <translation>Непрерывная прокрутка</translation>
    </message>
    <message>
        <source>Portada aparte, como en un libro</source>
        <translation>Обложка отдельно, как в книге</translation>
    </message>
    <message>
        <source>about.windowTitle</source>
        <translation>О программе Tessary</translation>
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
        <translation>Инструменты PDF для вашего рабочего стола: просмотр, пометки, объединение, разделение, сжатие, защита и подпись — всё на вашем компьютере.</translation>
    </message>
    <message>
        <source>about.spec.builtWith</source>
        <translation>Создано на</translation>
    </message>
    <message>
        <source>about.spec.builtWith.value</source>
        <translation>C++20 · Qt 6 · PDFium · qpdf</translation>
    </message>
    <message>
        <source>about.spec.processed</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>about.spec.processed.value</source>
        <translation>На вашем компьютере, без сети</translation>
    </message>
    <message>
        <source>about.spec.files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>about.spec.files.value</source>
        <translation>Никогда не покидают компьютер</translation>
    </message>
    <message>
        <source>about.spec.tracking</source>
        <translation>Отслеживание</translation>
    </message>
    <message>
        <source>about.spec.tracking.value</source>
        <translation>Нет, без телеметрии</translation>
    </message>
    <message>
        <source>about.spec.tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>about.spec.tools.value</source>
        <translation>26 инструментов на 14 языках</translation>
    </message>
    <message>
        <source>about.publishedBy</source>
        <translation>Издатель</translation>
    </message>
    <message>
        <source>about.madeWith</source>
        <translation>Создано на основе открытого ПО; у каждого компонента своя лицензия.</translation>
    </message>
    <message>
        <source>about.link.licenses</source>
        <translation>Уведомления об открытом ПО</translation>
    </message>
    <message>
        <source>about.link.website</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>about.link.privacy</source>
        <translation>Конфиденциальность</translation>
    </message>
    <message>
        <source>about.link.terms</source>
        <translation>Условия</translation>
    </message>
    <message>
        <source>about.link.support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>about.footer.tag</source>
        <translation>Сделано для Linux</translation>
    </message>
    <message>
        <source>licenses.windowTitle</source>
        <translation>Уведомления об открытом ПО</translation>
    </message>
    <message>
        <source>licenses.unavailable</source>
        <translation>Уведомления об открытом ПО недоступны в этой копии программы.</translation>
    </message>
</context>
</TS>
