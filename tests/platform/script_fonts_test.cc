#include <gtest/gtest.h>

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "Platform/ScriptFonts.h"
#include "platform_support.h"

namespace {

// Whether every character of `text`, laid out in the interface's default font, is drawn by a
// font that has it (no box for a missing letter).
bool drawnWithRealLetters(const QString& text) {
  QTextLayout layout(text, QFont());
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (runs.isEmpty()) return false;
  for (const QGlyphRun& run : runs) {
    for (quint32 glyph : run.glyphIndexes()) {
      if (glyph == 0) return false;  // the missing-glyph box
    }
  }
  return true;
}

}  // namespace

TEST(ScriptFontsTest, InterfaceTextsInEveryOfferedScriptGetRealLetters) {
  platform_test::setUp();
  tessary::platform::registerScriptFonts();
  tessary::platform::registerScriptFonts();  // once is enough; twice is harmless
  for (const char* text :
       {"문서를 저장했습니다", "文書を保存しました", "文档已保存", "تم حفظ المستند"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(drawnWithRealLetters(QString::fromUtf8(text)));
  }
}
