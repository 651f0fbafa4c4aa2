/*
 * Runs one image conversion at a time: pick a file, recognise its format, convert it off the
 * interface and save the result through a panel. The window holds the choices and the run state,
 * while its inner content widget holds the controls, so the content can be thrown away and rebuilt
 * when the language changes. Changes flow one way: a handler writes the window's fields and then
 * calls refresh(), which copies them into the widgets. A run takes its own copy of the inputs,
 * works in the background, and comes back through finishedState() and finishRun().
 */
#include "Window/ImageConvertWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <exception>

#include "AppPreferences.h"
#include "Localization/L10n.h"
#include "Platform/Background.h"
#include "Platform/FileContents.h"
#include "Platform/FilePanels.h"
#include "Services/ServiceOutput.h"
#include "Tools/FormPieces.h"
#include "Tools/ToolChrome.h"
#include "Window/Scenes.h"
#include "Window/WindowContent.h"

namespace tessary {

namespace {

using platform::ContentType;

// One entry per output format: the text key of its segment, the extension of the suggested name
// and the type given to the save panel.
struct Target {
  const char* labelKey;
  const char* extension;
  ContentType type;
};

// In the order of the image formats, which is also the order of the segments.
constexpr Target targets[] = {
    {"imageConvert.formatPng", "png", ContentType::png},
    {"imageConvert.formatJpeg", "jpg", ContentType::jpeg},
    {"imageConvert.formatWebp", "webp", ContentType::webp},
};

// The format's numeric value is the index into the table, so a new format needs its entry at the
// same position.
const Target& targetOf(PdfCoreBridge::ImageFormat format) {
  return targets[static_cast<int>(format)];
}

// Returns a text key, which the caller still has to translate with L(). There is no default case:
// unknown, and a value outside the enum, end at the fallback below.
const char* sourceNameKey(PdfCoreBridge::ImageSourceFormat format) {
  switch (format) {
    case PdfCoreBridge::ImageSourceFormat::png:
      return LKey("imageConvert.formatPng");
    case PdfCoreBridge::ImageSourceFormat::jpeg:
      return LKey("imageConvert.formatJpeg");
    case PdfCoreBridge::ImageSourceFormat::webp:
      return LKey("imageConvert.formatWebp");
    case PdfCoreBridge::ImageSourceFormat::svg:
      return LKey("imageConvert.formatSvg");
    case PdfCoreBridge::ImageSourceFormat::unknown:
      break;
  }
  return LKey("imageConvert.formatUnknown");
}

// One decimal is enough for the slider's halves: 2 becomes "2.0". The slider and its caption share
// this, so both show the same text.
QString scaleText(double scale) { return QString::asprintf("%.1f", scale); }

// Both names lead to one existing file.
bool sameFile(const QString& a, const QString& b) {
  // Links and relative parts are resolved, so two spellings of one file match. A path that does
  // not exist gives an empty string; without that check, two missing files would count as the same
  // one.
  const QString canonical = QFileInfo(a).canonicalFilePath();
  return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

}  // namespace

// ---- the content ----

struct ImageConvertWindow::Converted {
  // A finished run sets one of these three: the converted bytes, the flag for a source that could
  // not be read, or the exception the conversion threw. finishedState() relies on failure being
  // set when the other two are not.
  std::optional<EngineBytes> bytes;
  bool unreadable = false;
  std::exception_ptr failure;
};

// The widgets of one language. They hold no choice of their own that must last: rebuild() makes a
// new set and fills it from the window's fields.
class ImageConvertWindow::Content : public QWidget {
 public:
  explicit Content(ImageConvertWindow& window);

  QVBoxLayout* fileColumn;
  FileDropZone* dropZone;
  // Not touched by the constructor; refresh() fills it through show().
  ChosenFileRow fileRow;
  RoundedBox* summary;
  QLabel* summaryText;
  QLabel* sameFormatNote;
  SegmentedChoice* target;
  QLabel* qualityLabel;
  ValueSlider* qualitySlider;
  QLabel* losslessNote;
  QLabel* svgScaleLabel;
  ValueSlider* svgScaleSlider;
  QLabel* svgScaleHint;
  QLabel* jpegAlphaWarning;
  PrimaryActionButton* convert;
  ResultBanner* banner;
};

// Builds the pieces with their fixed texts. Visibility and the texts that depend on the file or
// the options are left to refresh(), which has to run before the content is shown.
ImageConvertWindow::Content::Content(ImageConvertWindow& window) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(24, 24, 24, 24);
  outer->setSpacing(18);
  outer->addWidget(new ToolHeader(ToolID::imageConvert, this));

  auto* columns = new QHBoxLayout;
  columns->setSpacing(18);
  outer->addLayout(columns);
  outer->addStretch(1);

  // The file column: the picker, or the chosen file and what it holds.
  fileColumn = new QVBoxLayout;
  fileColumn->setSpacing(10);
  dropZone = new FileDropZone(L("imageConvert.pickTitle"), L("imageConvert.dropSubtitle"),
                              L("Seleccionar archivo"), this);
  connect(dropZone, &QAbstractButton::clicked, &window, &ImageConvertWindow::pickFile);
  fileColumn->addWidget(dropZone);
  summaryText = makeLabel({}, TYFont::system(12), ColorToken::textDefault);
  summaryText->setWordWrap(true);
  sameFormatNote = makeHint(L("imageConvert.sameFormatNote"));
  // The texts take the box's whole width, so that they wrap there and the box grows with them.
  summary = new RoundedBox({ColorToken::surface2, ColorToken::border, 11}, this);
  summary->setObjectName(QStringLiteral("sourceSummary"));
  auto* summaryColumn = new QVBoxLayout(summary);
  summaryColumn->setContentsMargins(12, 12, 12, 12);
  summaryColumn->setSpacing(4);
  summaryColumn->addWidget(summaryText);
  summaryColumn->addWidget(sameFormatNote);
  fileColumn->addWidget(summary);
  fileColumn->addStretch(1);
  columns->addLayout(fileColumn, 1);

  // The options column.
  auto* controls = new QWidget;
  auto* options = new QVBoxLayout(controls);
  options->setContentsMargins(0, 0, 0, 0);
  options->setSpacing(10);
  options->addWidget(makeCaption(L("imageConvert.target")));
  QStringList labels;
  // Filling the labels from the table makes a segment's index equal to the format's value; the
  // cast in the handler below depends on it.
  for (const Target& each : targets) labels << L(each.labelKey);
  target = new SegmentedChoice(labels);
  target->setAccessibleName(L("imageConvert.target"));
  connect(target, &SegmentedChoice::chosen, &window,
          [&window](int index) { window.setFormat(static_cast<ImageFormat>(index)); });
  options->addWidget(target);

  qualityLabel = makeCaption({});
  // Starts from the window's value, so a rebuild keeps the quality already chosen.
  qualitySlider = new ValueSlider(1, 100, window.quality_, 1);
  qualitySlider->setValueText([](double value) { return QString::number(qRound(value)); });
  connect(qualitySlider, &ValueSlider::valueMoved, &window, [&window](double value) {
    // Store first, then refresh: refresh() writes quality_ back to the slider, and the old value
    // would undo the move.
    window.quality_ = value;
    window.refresh();
  });
  losslessNote = makeHint(L("imageConvert.losslessNote"));
  svgScaleLabel = makeCaption({});
  svgScaleSlider = new ValueSlider(0.5, 8, window.svgScale_, 0.5);
  svgScaleSlider->setValueText(&scaleText);
  connect(svgScaleSlider, &ValueSlider::valueMoved, &window, [&window](double value) {
    window.svgScale_ = value;
    window.refresh();
  });
  svgScaleHint = makeHint(L("imageConvert.svgScaleHint"));
  jpegAlphaWarning =
      makeLabel(L("imageConvert.jpegAlphaWarning"), TYFont::system(11), ColorToken::dangerFg);
  jpegAlphaWarning->setWordWrap(true);
  convert = new PrimaryActionButton(L("imageConvert.cta"), L("imageConvert.converting"));
  connect(convert, &QAbstractButton::clicked, &window, &ImageConvertWindow::run);
  for (QWidget* piece :
       std::initializer_list<QWidget*>{qualityLabel, qualitySlider, losslessNote, svgScaleLabel,
                                       svgScaleSlider, svgScaleHint, jpegAlphaWarning, convert})
    options->addWidget(piece);
  // Given the current state, so the message of a finished run is still there after a language
  // change.
  banner = new ResultBanner(window.state_, controls);
  options->addWidget(banner);
  options->addWidget(new PrivacyBadge(controls), 0, Qt::AlignLeading);

  auto* panel = new OptionsPanel(L("Opciones"), controls, this);
  panel->setFixedWidth(270);
  columns->addWidget(panel, 0, Qt::AlignTop);
}

// ---- the window ----

void ImageConvertWindow::registerScene() {
  Scenes::registerWindow<ImageConvertWindow>(QString::fromLatin1(sceneId),
                                             QSize(defaultWidth, defaultHeight));
}

// The content sets its fixed texts only while it is built, so a language change builds it anew
// instead of translating it in place.
ImageConvertWindow::ImageConvertWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("imageConvertWindow"));
  setMinimumSize(640, 420);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  rebuild();
  connect(&L10n::shared(), &L10n::languageChanged, this, &ImageConvertWindow::rebuild);
}

ImageConvertWindow::~ImageConvertWindow() = default;

// File, options and run state live in the window and survive this, even during a run. Widget
// pointers taken from the old content must not be used afterwards.
void ImageConvertWindow::rebuild() {
  setWindowTitle(L("tool.image-convert.title"));
  setLayoutDirection(AppPreferences::shared().effectiveLayoutDirection());
  content_ = new Content(*this);
  replaceWindowContent(this, verticalScroller(content_));
  refresh();
}

// Brings each widget in line with the fields. It changes none of them, so it can be called after
// any change, as often as needed.
void ImageConvertWindow::refresh() {
  Content* c = content_;
  if (!c) return;
  const bool hasFile = file_.has_value();
  c->dropZone->setVisible(!hasFile);
  // Position 1 is right after the drop zone, which sits at 0, and before the summary. The callback
  // takes the window back to having no file.
  c->fileRow.show(file_, c->fileColumn, 1, c->dropZone, [this] { reset(); });
  c->summary->setVisible(hasFile);

  const bool known = sourceFormat_ != SourceFormat::unknown;
  // Tested before the format, because an unreadable file also has the format unknown and would
  // otherwise be reported as unsupported.
  if (sourceUnreadable_) {
    c->summaryText->setText(L("files.unreadable", QFileInfo(file_.value_or(QString())).fileName()));
  } else if (!known) {
    c->summaryText->setText(L("imageConvert.unsupported"));
  } else {
    c->summaryText->setText(
        L("imageConvert.detected", L(sourceNameKey(sourceFormat_)), byteCountText(sourceBytes_)));
  }
  // An unreadable file is never known, so this one test colours both error texts.
  tintText(c->summaryText, known ? ColorToken::textDefault : ColorToken::dangerFg);
  // SVG has no raw value among the targets, so it never matches.
  c->sameFormatNote->setVisible(known && static_cast<int32_t>(sourceFormat_) ==
                                             static_cast<int32_t>(format_));

  c->target->setSelected(static_cast<int>(format_));
  const bool jpeg = format_ == ImageFormat::jpeg;
  // Cut to a whole number as in run(), so the caption names the quality the conversion gets.
  const QString quality = L("imageConvert.qualityLabel", static_cast<qlonglong>(quality_));
  c->qualityLabel->setText(quality);
  c->qualitySlider->setAccessibleName(quality);
  c->qualitySlider->setValue(quality_);
  c->qualityLabel->setVisible(jpeg);
  c->qualitySlider->setVisible(jpeg);
  c->losslessNote->setVisible(!jpeg);
  c->jpegAlphaWarning->setVisible(jpeg);

  // The scale controls follow the source's format, the quality controls the target's; an SVG going
  // to JPEG shows both.
  const bool svg = sourceFormat_ == SourceFormat::svg;
  const QString scale = L("imageConvert.svgScaleLabel", scaleText(svgScale_));
  c->svgScaleLabel->setText(scale);
  c->svgScaleSlider->setAccessibleName(scale);
  c->svgScaleSlider->setValue(svgScale_);
  for (QWidget* piece :
       {static_cast<QWidget*>(c->svgScaleLabel), static_cast<QWidget*>(c->svgScaleSlider),
        static_cast<QWidget*>(c->svgScaleHint)})
    piece->setVisible(svg);

  c->convert->setState(state_);
  // run() itself checks only that there is a file; an unrecognised format is held back here, by
  // the disabled button.
  c->convert->setDisabledByCaller(!hasFile || !known);
  c->banner->setState(state_);
}

void ImageConvertWindow::setState(const ToolRunState& state) {
  state_ = state;
  refresh();
}

// Leaves the run state alone, so the message of the last run stays when another target is chosen.
void ImageConvertWindow::setFormat(ImageFormat format) {
  format_ = format;
  refresh();
}

// Cancelling the panel leaves the previous file and its result as they are.
void ImageConvertWindow::pickFile() {
  const QStringList picked = platform::FilePanels::pickFiles(
      {ContentType::png, ContentType::jpeg, ContentType::webp, ContentType::svg}, false);
  if (picked.isEmpty()) return;
  file_ = picked.first();
  // Assigned directly, not through setState(): a refresh at this point would show the new name
  // with the previous file's format and size.
  state_ = ToolRunState::idle();
  // Read here, at once: the kind and size are what the summary shows; the bytes are not kept.
  const std::optional<QByteArray> data = platform::readWholeFile(*file_);
  sourceUnreadable_ = !data;
  sourceBytes_ = data ? data->size() : 0;
  // Cleared first, so that a failed read does not keep the format of the file before.
  sourceFormat_ = SourceFormat::unknown;
  if (data) {
    const int32_t raw = PdfCoreBridge::imageSourceFormat(EngineBytes::fromByteArray(*data));
    // A number that matches no known format becomes unknown, which shows the unsupported text and
    // disables the button.
    sourceFormat_ = PdfCoreBridge::imageSourceFormatFromRaw(raw).value_or(SourceFormat::unknown);
  }
  refresh();
}

// Forgets the file and what was read from it, but keeps target, quality and scale for the next
// one. setState() comes last because it refreshes from the cleared fields.
void ImageConvertWindow::reset() {
  file_.reset();
  sourceFormat_ = SourceFormat::unknown;
  sourceBytes_ = 0;
  sourceUnreadable_ = false;
  setState(ToolRunState::idle());
}

QString ImageConvertWindow::outputName(const QString& path, ImageFormat format) {
  QString name = QFileInfo(path).fileName();
  // A leading dot starts a hidden file's name, not an extension.
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  // For a PNG target, "photo.v2.webp" becomes "photo.v2.png", ".hidden" becomes ".hidden.png" and
  // "scan", where the position is -1, becomes "scan.png".
  if (dot > 0) name.truncate(dot);
  return name + QLatin1Char('.') + QLatin1String(targetOf(format).extension);
}

// Shows the busy state, reads and converts in the background, then saves and reports in the second
// callback.
void ImageConvertWindow::run() {
  if (!file_) return;
  // The values of this moment: changing them while it runs is for the next run.
  const QString source = *file_;
  const ImageFormat format = format_;
  const auto quality = static_cast<int32_t>(quality_);
  // Passed for every source, although its slider is shown only for SVG.
  const auto scale = static_cast<float>(svgScale_);
  const QString name = outputName(source, format);
  // The button cannot keep the keyboard while it is busy; it gets it back when the run ends.
  const bool keyboardOnButton = content_ && content_->convert->hasFocus();
  // Must follow the focus test above, since the busy button gives the focus up.
  setState(ToolRunState::processing());

  platform::Background::run(
      this,
      [source, format, quality, scale] {
        // This part captures copies and not the window, so it does not depend on fields that may
        // change, or on the window still existing.
        Converted out;
        std::optional<QByteArray> data = platform::readWholeFile(source);
        // The file is read again because pickFile() kept no bytes; it may have been moved or
        // deleted since.
        if (!data) {
          out.unreadable = true;
          return out;
        }
        try {
          out.bytes = PdfCoreBridge::imageConvert(EngineBytes::fromByteArray(std::move(*data)),
                                                  format, quality, scale);
        } catch (...) {
          // Carried over as a value, so that the error text is made in finishedState() and not in
          // the background.
          out.failure = std::current_exception();
        }
        return out;
      },
      [this, source, name, format, keyboardOnButton](Converted out) {
        // Becomes null when the window is destroyed; testing this itself could not tell.
        QPointer<ImageConvertWindow> self(this);
        const ToolRunState outcome = finishedState(std::move(out), source, name, format);
        // The save panel ran the event loop, in which the window may have been closed.
        if (self) finishRun(outcome, keyboardOnButton);
      });
}

// Turns the result of a run into the state to show, saving the bytes on the way. It may not touch
// the window's fields, as the window can be gone by the time the save panel returns.
ToolRunState ImageConvertWindow::finishedState(Converted out, const QString& source,
                                               const QString& name, ImageFormat format) {
  if (out.unreadable) {
    return ToolRunState::failure(L("files.unreadable", QFileInfo(source).fileName()));
  }
  if (!out.bytes) {
    // The general text stands unless the exception is a PdfCoreError, which brings its own
    // description.
    QString reason = L("engine.error.internal");
    try {
      std::rethrow_exception(out.failure);
    } catch (const PdfCoreError& error) {
      reason = error.description();
    } catch (...) {
    }
    return ToolRunState::failure(reason);
  }
  // The save panel would offer the source's own name in its folder when the target is the
  // source's format; writing there would put the re-encoded image over the original.
  ServiceOutput::Interaction interaction = ServiceOutput::defaultInteraction(targetOf(format).type);
  // Tells a refused path from a cancelled panel, since both hand back no path. The wrapper below
  // holds a reference to it, so it must not be called after this function returns.
  bool overSource = false;
  // The capture copies the original function before the assignment replaces it, so ask leads to
  // the real panel and not back into this wrapper. Example: converting a.png to PNG and choosing
  // that same a.png sets overSource, while a new name passes through unchanged.
  interaction.askSavePath = [ask = interaction.askSavePath, source, &overSource](
                                const QString& suggested, bool fixedFolderUnavailable) {
    std::optional<QString> chosen = ask(suggested, fixedFolderUnavailable);
    if (chosen && sameFile(*chosen, source)) {
      overSource = true;
      return std::optional<QString>();
    }
    return chosen;
  };
  const std::optional<QString> written =
      ServiceOutput::writeToolResult(*out.bytes, name, true, AppPreferences::shared(), interaction);
  // Comes before the test of written, which would treat the refusal as a cancelled panel and say
  // nothing.
  if (overSource) return ToolRunState::failure(L("imageConvert.wouldReplaceSource"));
  // No file written and no refusal: back to idle without a message.
  if (!written) return ToolRunState::idle();
  return ToolRunState::success(L("imageConvert.success", QFileInfo(*written).fileName(),
                                 byteCountText(qint64(out.bytes->size()))));
}

// The state goes first, because its refresh is what enables the button again. If the file was
// removed during the run, the button stays disabled and gets no focus. After a language change,
// content_ is the new content, so the focus goes to the new button.
void ImageConvertWindow::finishRun(const ToolRunState& state, bool keyboardOnButton) {
  setState(state);
  if (keyboardOnButton && content_ && content_->convert->isEnabled())
    content_->convert->setFocus(Qt::OtherFocusReason);
}

// These accessors reach into the current content, so a pointer from them is good only until the
// next rebuild().
FileDropZone* ImageConvertWindow::dropZone() const { return content_->dropZone; }
SelectedFileRow* ImageConvertWindow::fileRow() const { return content_->fileRow.row; }
QLabel* ImageConvertWindow::summaryText() const { return content_->summaryText; }
QLabel* ImageConvertWindow::sameFormatNote() const { return content_->sameFormatNote; }
SegmentedChoice* ImageConvertWindow::targetChoice() const { return content_->target; }
QLabel* ImageConvertWindow::qualityLabel() const { return content_->qualityLabel; }
ValueSlider* ImageConvertWindow::qualitySlider() const { return content_->qualitySlider; }
QLabel* ImageConvertWindow::losslessNote() const { return content_->losslessNote; }
QLabel* ImageConvertWindow::svgScaleLabel() const { return content_->svgScaleLabel; }
ValueSlider* ImageConvertWindow::svgScaleSlider() const { return content_->svgScaleSlider; }
QLabel* ImageConvertWindow::svgScaleHint() const { return content_->svgScaleHint; }
QLabel* ImageConvertWindow::jpegAlphaWarning() const { return content_->jpegAlphaWarning; }
PrimaryActionButton* ImageConvertWindow::convertButton() const { return content_->convert; }
ResultBanner* ImageConvertWindow::banner() const { return content_->banner; }

void ImageConvertWindow::paintEvent(QPaintEvent*) {
  // The colour is looked up at each paint, so a repaint is enough to pick up a changed one.
  QPainter(this).fillRect(rect(), TYColor::color(ColorToken::pageBackground));
}

}  // namespace tessary
