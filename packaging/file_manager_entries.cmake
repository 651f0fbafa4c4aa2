# The five requests the file managers offer on selected PDFs, with their menu titles.
# Each entry: MESSAGE|MIN_FILES|TITLE in English; titles in the other languages follow as
# LANG=TITLE items in the list named after the message.
set(tessary_fm_entries
  "compressPDF|1|Compress PDF"
  "mergePDFs|2|Merge PDFs"
  "openInApp|1|Open in Tessary"
  "extractText|1|Extract Text"
  "pdfToImages|1|Save Pages as Images")
set(tessary_fm_languages es fr de it pt nl pl tr ru ja ko zh ar)

set(compressPDF_titles "es=Comprimir PDF" "fr=Compresser le PDF" "de=PDF komprimieren"
  "it=Comprimi PDF" "pt=Comprimir PDF" "nl=PDF comprimeren" "pl=Kompresuj PDF"
  "tr=PDF’yi sıkıştır" "ru=Сжать PDF" "ja=PDF を圧縮" "ko=PDF 압축" "zh=压缩 PDF"
  "ar=ضغط PDF")
set(mergePDFs_titles "es=Combinar PDF" "fr=Fusionner les PDF" "de=PDFs zusammenführen"
  "it=Unisci PDF" "pt=Combinar PDF" "nl=PDF’s samenvoegen" "pl=Scal pliki PDF"
  "tr=PDF’leri birleştir" "ru=Объединить PDF" "ja=PDF を結合" "ko=PDF 병합" "zh=合并 PDF"
  "ar=دمج ملفات PDF")
set(openInApp_titles "es=Abrir en Tessary" "fr=Ouvrir dans Tessary" "de=In Tessary öffnen"
  "it=Apri in Tessary" "pt=Abrir no Tessary" "nl=Openen in Tessary" "pl=Otwórz w Tessary"
  "tr=Tessary’de aç" "ru=Открыть в Tessary" "ja=Tessary で開く" "ko=Tessary에서 열기"
  "zh=在 Tessary 中打开" "ar=فتح في Tessary")
set(extractText_titles "es=Extraer texto" "fr=Extraire le texte" "de=Text extrahieren"
  "it=Estrai testo" "pt=Extrair texto" "nl=Tekst extraheren" "pl=Wyodrębnij tekst"
  "tr=Metni çıkar" "ru=Извлечь текст" "ja=テキストを抽出" "ko=텍스트 추출" "zh=提取文本"
  "ar=استخراج النص")
set(pdfToImages_titles "es=Guardar páginas como imágenes" "fr=Enregistrer les pages en images"
  "de=Seiten als Bilder speichern" "it=Salva pagine come immagini"
  "pt=Guardar páginas como imagens" "nl=Pagina’s opslaan als afbeeldingen"
  "pl=Zapisz strony jako obrazy" "tr=Sayfaları görsel olarak kaydet"
  "ru=Сохранить страницы как изображения" "ja=ページを画像として保存"
  "ko=페이지를 이미지로 저장" "zh=将页面存为图像" "ar=حفظ الصفحات كصور")

# Writes the entries for Dolphin (a service menu), Nemo (one action each) and Nautilus (one
# script each, under share/tessary/nautilus-scripts, for the user's scripts folder), all running
# the client at its installed path. `desktop_exec` is the client quoted for a desktop entry,
# `shell_exec` quoted for a shell command line.
function(tessary_write_file_manager_entries share desktop_exec shell_exec)
  set(dolphin "[Desktop Entry]\nType=Service\nMimeType=application/pdf;\n")
  string(APPEND dolphin "Icon=io.tessary.Tessary\nX-KDE-Submenu=Tessary\nActions=")
  foreach(entry IN LISTS tessary_fm_entries)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 message)
    string(APPEND dolphin "${message};")
  endforeach()
  string(APPEND dolphin "\n")

  foreach(entry IN LISTS tessary_fm_entries)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 message)
    list(GET entry 1 least)
    list(GET entry 2 title)
    set(names "Name=${title}\n")
    foreach(item IN LISTS ${message}_titles)
      string(REGEX REPLACE "^([a-z]+)=(.*)$" "Name[\\1]=\\2\n" item "${item}")
      string(APPEND names "${item}")
    endforeach()

    string(APPEND dolphin "\n[Desktop Action ${message}]\n${names}Icon=io.tessary.Tessary\n")
    string(APPEND dolphin "Exec=${desktop_exec} service ${message} %F\n")

    if(least EQUAL 1)
      set(selection "notnone")
    else()
      set(selection "m")
    endif()
    set(nemo "[Nemo Action]\n${names}Icon-Name=io.tessary.Tessary\n")
    string(APPEND nemo "Exec=${shell_exec} service ${message} %F\n")
    string(APPEND nemo "Selection=${selection}\nMimetypes=application/pdf;\n")
    set(file "${share}/nemo/actions/io.tessary.Tessary.${message}.nemo_action")
    message(STATUS "Installing: ${file}")
    file(WRITE "${file}" "${nemo}")

    set(script "#!/bin/sh\n# Tessary: ${title}, for the selected files.\n")
    string(APPEND script "exec ${shell_exec} service ${message} -- \"$@\"\n")
    set(file "${share}/tessary/nautilus-scripts/Tessary/${title}")
    message(STATUS "Installing: ${file}")
    file(WRITE "${file}" "${script}")
    file(CHMOD "${file}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
         GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endforeach()

  set(file "${share}/kio/servicemenus/io.tessary.Tessary.desktop")
  message(STATUS "Installing: ${file}")
  file(WRITE "${file}" "${dolphin}")
  # Dolphin runs only service menus that may be executed.
  file(CHMOD "${file}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
       GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()
