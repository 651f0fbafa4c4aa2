/*
 * Turns one command line into one new PDF. runCommand() parses the arguments into a Request,
 * perform() reads the file, runs the engine and names the result, and ServiceOutput writes it to
 * the folder. perform() reports failure by throwing, and runCommand() turns that into a printed
 * line and an exit status: 0 for a written file, 1 for a failure, 2 for a malformed command.
 */
#include "Shell/ShortcutActions.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

#include "Localization/L10n.h"
#include "PdfCoreBridge.h"
#include "Platform/FileContents.h"
#include "Platform/FilePath.h"
#include "Services/ServiceOutput.h"

namespace tessary::actions {

std::optional<Action> actionNamed(const QString& name) {
  if (name == QLatin1String("compress")) return Action::compress;
  if (name == QLatin1String("strip-metadata")) return Action::stripMetadata;
  if (name == QLatin1String("rotate")) return Action::rotate;
  if (name == QLatin1String("watermark")) return Action::watermark;
  return std::nullopt;
}

// Only the last extension goes: "report.v2.pdf" with the suffix "-x" gives "report.v2-x.pdf". In
// ".pdf" the dot is at position 0, so the name stays whole and gives ".pdf-x.pdf".
QString outputName(const QString& inputFileName, const QString& suffix) {
  QString base = inputFileName;
  const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
  // A leading dot starts a hidden name, not an extension.
  if (dot > 0) base.truncate(dot);
  // Shortened when too long for a file name, with room for the number a taken name gets.
  const QString tail = suffix + QStringLiteral(".pdf");
  return ServiceOutput::fitBaseName(base, tail, ServiceOutput::kNumberRoom) + tail;
}

// The remainder keeps the sign of its input: 450 gives 90, -450 gives -90, 360 gives 0, and 100
// gives none. Results lie between -270 and 270, so the narrowing cast loses nothing.
std::optional<int32_t> rotationAngle(qlonglong degrees) {
  if (degrees % 90 != 0) return std::nullopt;
  return int32_t(degrees % 360);
}

QString suffixOf(Action action) {
  switch (action) {
    case Action::compress:
      return L("service.suffix.compressed");
    case Action::stripMetadata:
      return L("suffix.noMetadata");
    case Action::rotate:
      return L("suffix.rotated");
    case Action::watermark:
      return L("suffix.watermark");
  }
  return {};
}

Result perform(const Request& request) {
  std::optional<int32_t> angle;
  if (request.action == Action::rotate) {
    // Checked before the file is read. For a rotation the angle is set from here on, which the
    // dereference in the switch relies on.
    angle = rotationAngle(request.degrees);
    if (!angle) throw ActionError(L("Los grados tienen que ser múltiplo de 90."));
  }
  QString text;
  if (request.action == Action::watermark)
    text = request.text && !request.text->isEmpty() ? *request.text : L("watermark.defaultText");
  const QString suffix = suffixOf(request.action);

  int error = 0;
  std::optional<QByteArray> data = platform::readWholeFile(request.file, &error);
  if (!data) {
    throw ActionError(
        L("file.readFailed", platform::displayPath(request.file), fileErrorReason(error)));
  }
  // The bytes are moved out of data, which must not be read after this.
  const EngineBytes input = EngineBytes::fromByteArray(std::move(*data));

  EngineBytes output;
  switch (request.action) {
    case Action::compress:
      output = PdfCoreBridge::compress(input);
      break;
    case Action::stripMetadata:
      output = PdfCoreBridge::stripMetadata(input, std::nullopt, true, false);
      break;
    case Action::rotate:
      output = PdfCoreBridge::rotate(input, *angle);
      break;
    case Action::watermark:
      // The batch watermark step's values: 48 points, 30 percent, the engine's own angle.
      output = PdfCoreBridge::watermark(input, text, 48.0f, 0.3f, std::nullopt);
      break;
  }
  // fileName() drops the input's folder, so the result is a bare name and the caller decides where
  // it goes.
  return {output, outputName(QFileInfo(request.file).fileName(), suffix)};
}

void printLine(std::FILE* stream, const QString& text) {
  // Paths go out as the bytes they are, so that a script can use them.
  const QByteArray bytes = platform::nativePath(text);
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
  std::fputc('\n', stream);
}

namespace {

QString usage() {
  return QStringLiteral(
      "usage: tessary-client action compress|strip-metadata|rotate|watermark FILE "
      "[--degrees N] [--text TEXT] [--output FOLDER]");
}

}  // namespace

int runCommand(const QStringList& arguments) {
  if (arguments.size() < 3 || arguments[0] != QLatin1String("action")) {
    printLine(stderr, usage());
    return 2;
  }
  const std::optional<Action> action = actionNamed(arguments[1]);
  if (!action) {
    printLine(stderr, usage());
    return 2;
  }
  Request request;
  request.action = *action;
  request.file = arguments[2];
  QString folder = QDir::currentPath();
  // Options come in pairs of name and value, in any order; a repeated one overrides the earlier.
  // An option the action doesn't use is accepted and has no effect.
  for (qsizetype i = 3; i < arguments.size(); ++i) {
    const QString& option = arguments[i];
    // Keeps the ++i below within the list: a last option without a value ends in the usage text.
    if (i + 1 >= arguments.size()) {
      printLine(stderr, usage());
      return 2;
    }
    // The value is taken as it stands, even when it looks like an option: `--text --output` sets
    // the text to "--output".
    const QString value = arguments[++i];
    if (option == QLatin1String("--degrees")) {
      bool ok = false;
      // Only text that is no whole number fails here. A number such as 100 passes and is refused
      // by perform(), with the same message and the same status 1.
      request.degrees = value.toLongLong(&ok);
      if (!ok) {
        printLine(stderr, L("Los grados tienen que ser múltiplo de 90."));
        return 1;
      }
    } else if (option == QLatin1String("--text")) {
      request.text = value;
    } else if (option == QLatin1String("--output")) {
      folder = value;
    } else {
      printLine(stderr, usage());
      return 2;
    }
  }
  try {
    const Result result = perform(request);
    // Never over another file: the first free numbered name.
    const WriteOutcome written = ServiceOutput::writeNew(folder, result.name, result.bytes);
    if (!written.ok()) {
      printLine(stderr, L("file.writeFailed", platform::displayPath(folder + '/' + result.name),
                          written.failure->describe()));
      return 1;
    }
    // Standard output gets nothing but this path, as the other messages go to stderr. It is the
    // path actually written, whose name may carry a number that result.name lacks.
    printLine(stdout, written.path);
    return 0;
  } catch (const ActionError& error) {
    // ActionError is itself a std::exception, so its handler must stand before the general one.
    // Its text is printed alone, without the wrapper that names the file.
    printLine(stderr, error.text());
  } catch (const PdfCoreError& error) {
    printLine(stderr, L("file.failed", platform::displayPath(request.file), error.description()));
  } catch (const std::exception& error) {
    printLine(stderr, L("file.failed", platform::displayPath(request.file),
                        QString::fromUtf8(error.what())));
  }
  return 1;
}

}  // namespace tessary::actions
