// The four actions other programs run without a window: compress a PDF, strip its metadata,
// turn its pages, stamp a text watermark. Each takes one file and gives a new PDF named after it
// with the action's suffix; the open documents are never touched. The command
// `tessary-client action …` runs them.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "Platform/EngineBytes.h"

namespace tessary::actions {

enum class Action { compress, stripMetadata, rotate, watermark };

// "compress", "strip-metadata", "rotate", "watermark".
std::optional<Action> actionNamed(const QString& name);

struct Request {
  Action action = Action::compress;
  QString file;
  qlonglong degrees = 90;       // rotate
  std::optional<QString> text;  // watermark; none or empty: the default text
};

// The input's name without its last extension, then `suffix`, then ".pdf".
QString outputName(const QString& inputFileName, const QString& suffix);
// The turn the engine gets: the signed remainder of `degrees` by 360; none when `degrees` is
// not a multiple of 90.
std::optional<int32_t> rotationAngle(qlonglong degrees);
// The action's suffix, looked up in the interface language.
QString suffixOf(Action action);

struct Result {
  EngineBytes bytes;
  QString name;
};
// Runs one action on the file's bytes. Throws PdfCoreError for what the engine refuses and
// ActionError for the action's own refusals (an angle that is no multiple of 90, an unreadable
// file); the file is not read when the angle is refused.
Result perform(const Request& request);

class ActionError : public std::exception {
 public:
  explicit ActionError(QString text) : text_(std::move(text)), what_(text_.toUtf8()) {}
  const QString& text() const { return text_; }
  const char* what() const noexcept override { return what_.constData(); }

 private:
  QString text_;
  QByteArray what_;
};

// Writes `text` and a line break to `stream` in the system's encoding, for the one who ran a
// command (or, from a program the bus started, the journal).
void printLine(std::FILE* stream, const QString& text);

// The command: `action NAME FILE [--degrees N] [--text T] [--output FOLDER]`. The result goes
// into FOLDER (the current folder when none is given) under a name no file has there, and its
// path is printed; a failure prints its text in the interface language and returns non-zero.
int runCommand(const QStringList& arguments);

}  // namespace tessary::actions
