// The model of one open document: one per tab. The only way a tool, a save, an undo step, an
// annotation, a search or read-aloud reaches the document.
//
// A document exists twice here: the on-screen document that the view shows and edits in place,
// and the bytes the engine last produced or read. `settledData()` decides from the two which
// bytes are the document; every save, tool run, export, report and undo snapshot starts there.
//
// Main thread only. Work sent to the background holds the model weakly (QPointer) and comes back
// to the main thread to touch it; a result computed from bytes that have changed meanwhile is
// refused as stale.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "AppPreferences.h"
#include "PdfCoreBridge.h"
#include "Platform/Background.h"
#include "Platform/EngineBytes.h"
#include "Platform/PdfDocument.h"
#include "Platform/PdfView.h"

class QPrinter;

namespace tessary::platform {
class SpeechSynthesizer;
}

namespace tessary {

struct FileSystemCalls;

// The state and outcome of a document's last operation.
class ToolRunState {
 public:
  enum class Kind { idle, processing, success, failure };
  static ToolRunState idle() { return {Kind::idle, {}}; }
  static ToolRunState processing() { return {Kind::processing, {}}; }
  static ToolRunState success(QString text) { return {Kind::success, std::move(text)}; }
  static ToolRunState failure(QString text) { return {Kind::failure, std::move(text)}; }

  Kind kind() const { return kind_; }
  const QString& text() const { return text_; }
  friend bool operator==(const ToolRunState& a, const ToolRunState& b) {
    return a.kind_ == b.kind_ && a.text_ == b.text_;
  }

 private:
  ToolRunState(Kind kind, QString text) : kind_(kind), text_(std::move(text)) {}
  Kind kind_;
  QString text_;
};

// The annotation tools, in the annotation bar's order.
enum class AnnotationTool { highlight, underline, strikeOut, note, freeText, ink };
bool isTextMarkup(AnnotationTool tool);
const char* rawValue(AnnotationTool tool);

enum class AnnotationColorChoice { yellow, green, blue, pink, red };
QColor colorOf(AnnotationColorChoice choice);  // sRGB, alpha 1
const char* rawValue(AnnotationColorChoice choice);

class DocumentModel : public QObject {
  Q_OBJECT
 public:
  using Completion = std::function<void(bool)>;
  using DisplayMode = platform::PdfView::DisplayMode;
  // A page's index before a change of content to its index after it.
  using PageMap = std::function<int(int)>;

  DocumentModel();
  ~DocumentModel() override;

  // ---- published state (each change emits changed()) ----
  QUuid id() const { return id_; }
  const platform::PdfDocumentRef& pdfDocument() const { return pdfDocument_; }
  const std::optional<QString>& fileURL() const { return fileURL_; }
  const QSet<int>& selection() const { return selection_; }
  void setSelection(QSet<int> selection);
  const ToolRunState& statusMessage() const { return statusMessage_; }
  void setStatusMessage(ToolRunState status);
  int documentVersion() const { return documentVersion_; }
  bool canUndo() const { return !undoStack_.isEmpty(); }
  bool canRedo() const { return !redoStack_.isEmpty(); }
  bool isBusy() const { return isBusy_; }
  bool isModified() const { return isModified_; }
  int zoomPercent() const { return zoomPercent_; }
  DisplayMode displayMode() const { return displayMode_; }
  bool displaysAsBook() const { return displaysAsBook_; }
  int currentPageIndex() const { return currentPageIndex_; }
  bool isSpeaking() const { return isSpeaking_; }
  bool isSpeechPaused() const { return isSpeechPaused_; }
  bool isAnnotating() const { return isAnnotating_; }
  AnnotationTool activeAnnotationTool() const { return activeAnnotationTool_; }
  AnnotationColorChoice annotationColor() const { return annotationColor_; }
  void setAnnotationColor(AnnotationColorChoice color);
  bool isReadingMode() const { return isReadingMode_; }
  void setReadingMode(bool reading);
  bool isSearchVisible() const { return isSearchVisible_; }
  void setSearchVisible(bool visible);
  const QString& searchQuery() const { return searchQuery_; }
  const QList<platform::PdfSelection>& searchResults() const { return searchResults_; }
  int currentSearchIndex() const { return currentSearchIndex_; }
  // A find for `searchQuery` is waiting to start or running; its results are not in yet.
  bool isSearching() const { return isSearching_; }
  // Matches the running find has reported so far.
  int searchFoundSoFar() const { return int(foundSoFar_.size()); }

  platform::PdfView* pdfView() const { return pdfView_.data(); }

  // Asked before an open password is removed so that a tool can run; replaceable.
  std::function<bool()> confirmRemoveProtection;

  // ---- settled bytes ----
  std::optional<EngineBytes> settledData();
  // The same without finishing a pending page deletion.
  std::optional<EngineBytes> pdfData();
  void markChangedByPDFKit();
  static QList<DocumentModel*> modifiedInstances();
  QString displayName() const;
  QString suggestedBaseName() const;

  // ---- opening, passwords, saving, printing ----
  void openFile(const QString& path);
  void openData(EngineBytes bytes, std::optional<QString> sourcePath, bool unsaved);
  void save();
  void saveAs();
  void confirmDiscardIfNeeded(std::function<void()> openInNewWindow,
                              std::function<void()> onProceed);
  // Shows the print dialog, then prints the chosen pages.
  void printDocument();
  // Prints what `printer` was set to without a dialog: the chosen pages of the settled bytes,
  // handed on as PDF (written to the printer's output file, or queued on its printer). A document
  // the engine refuses prints as page images through the view. `completion` hears whether the
  // pages went out; a cancelled job writes and queues nothing.
  void print(QPrinter& printer, Completion completion = {});
  // The pages of `pdf` (0-based, ascending) as a document, each turned to fit paper of the given
  // orientation when there is one: a page the file turns is turned back, others clockwise.
  static EngineBytes printableBytes(const EngineBytes& pdf, const std::vector<int>& pages,
                                    std::optional<bool> landscapePaper);

  // ---- undo ----
  // Pushes the document as it is now, the cheap way (see Snapshot); false without a document.
  // Viewer-side edits (annotations moved, deleted, added) push through this.
  bool pushUndoSnapshot();
  void undo();
  void redo();

  // ---- transforms ----
  void runRotate(int32_t angle, Completion completion = {});
  void runCrop(float llx, float lly, float urx, float ury, bool alsoMediaBox,
               Completion completion = {});
  void runWatermark(const QString& text, float fontSize, float opacity,
                    std::optional<float> rotation, Completion completion = {});
  void runPageNumbers(const QString& numberTemplate, int32_t position, float fontSize,
                      Completion completion = {});
  void runHeaderFooter(const QString& header, int32_t headerAlign, const QString& footer,
                       int32_t footerAlign, float fontSize, Completion completion = {});
  void runCompress(std::optional<int> photosDPI, Completion completion = {});
  void runBookmarks(const QList<PdfCoreBridge::BookmarkEntry>& entries, Completion completion = {});
  void runProtect(const QString& userPassword, const std::optional<QString>& ownerPassword,
                  Completion completion = {});
  void runUnlock(const QString& password, Completion completion = {});
  void runStripMetadata(const std::optional<QList<PdfCoreBridge::MetadataField>>& fields,
                        bool stripXmp, bool annotationAuthors, Completion completion);
  void runSanitize(bool keepAttachments, Completion completion);
  void runRemoveAnnotations(bool comments, bool marks, bool stamps, bool links,
                            Completion completion);
  void runScalePages(float width, float height, bool stretch, Completion completion);
  void runNUp(uint32_t layout, int32_t orientation, float margin, float gutter, bool border,
              float borderWidth, Completion completion = {});
  // `overlayName` names the overlay's file in a failure that is its own.
  void runOverlay(EngineBytes overlayData, QString overlayName, int32_t mode, float opacity,
                  bool behind, int32_t position, bool scaleToFit,
                  std::function<void(std::optional<PdfCoreBridge::OverlayReport>)> completion);
  void runFlatten(bool forms, bool annotations,
                  std::function<void(std::optional<PdfCoreBridge::FlattenReport>)> completion);
  void runAddAttachments(
      const QList<PdfCoreBridge::NewAttachment>& files,
      std::function<void(std::optional<PdfCoreBridge::AddAttachmentsReport>)> completion);
  void runRemoveAttachments(
      const QStringList& names,
      std::function<void(std::optional<PdfCoreBridge::RemoveAttachmentsReport>)> completion);
  void runSign(EngineBytes signature, uint32_t page, float x, float y, float width, float height,
               Completion completion = {});

  // ---- reports ----
  // Each returns whether a read started: without settled bytes nothing is read and the
  // completion is never called.
  template <typename Report>
  using ReportCompletion = std::function<void(std::variant<Report, std::exception_ptr>)>;
  bool inspectDocument(bool quiet, ReportCompletion<PdfCoreBridge::PdfInfoReport> completion);
  bool inspectActiveContent(bool quiet,
                            ReportCompletion<PdfCoreBridge::ActiveContentReport> completion);
  bool countAnnotations(bool quiet, ReportCompletion<PdfCoreBridge::AnnotationCounts> completion);
  bool readPageSizes(bool quiet, ReportCompletion<PdfCoreBridge::PageSizesReport> completion);
  bool countFlattenTargets(bool quiet, ReportCompletion<PdfCoreBridge::FlattenTargets> completion);
  bool listAttachments(bool quiet, ReportCompletion<QList<PdfCoreBridge::Attachment>> completion);
  void extractAttachment(const PdfCoreBridge::Attachment& attachment, Completion completion = {});

  // ---- pages ----
  bool canDeleteSelection() const;
  void deleteSelectedPages();
  void exportSelectedPages(Completion completion = {});
  void applyReorder(const QList<int>& newOrder, Completion completion = {});

  // ---- adding documents and images ----
  void addFiles(const QStringList& paths, Completion completion = {});
  void addFilesPanel(Completion completion = {});
  void addImages(const QStringList& paths, Completion completion = {});
  void createFromImages(const QStringList& paths, Completion completion = {});
  void createFromImagesPanel(Completion completion = {});

  // ---- annotations ----
  void enterAnnotationMode();
  void exitAnnotationMode();
  void selectAnnotationTool(AnnotationTool tool);
  void applyTextMarkup(AnnotationTool tool);
  void addInk(const QList<QPointF>& points, const platform::PdfPageRef& page);
  void placeFreeText(const QPointF& point, const platform::PdfPageRef& page);
  void addNoteAnnotation(const QString& content, const QPointF& point,
                         const platform::PdfPageRef& page);
  void editAnnotationContent(const platform::PdfAnnotationRef& annotation,
                             const platform::PdfPageRef& page);
  std::optional<QString> promptForText(const QString& title, const QString& placeholder,
                                       const QString& initial);
  void bumpAfterAnnotation(const QString& successText);

  // ---- viewer binding, navigation, zoom ----
  void attach(platform::PdfView* view);
  void syncZoomPercent();
  void zoomToActualSize();
  // Scales the current page, as shown (turned pages by their turned width), to the view's
  // width less a margin of 20.
  void fitWidth();
  void setDisplayMode(DisplayMode mode);
  void setDisplaysAsBook(bool asBook);
  void goToFirstPage();
  void goToLastPage();
  void goToNextPage();
  void goToPreviousPage();
  void goTo(int pageIndex);
  void goToPageNumber(int pageNumber);
  void goTo(const platform::PdfOutlineItem& outline);
  void promptGoToPage();

  // ---- search ----
  void showSearch();
  void performSearch(const QString& query);
  void nextResult();
  void prevResult();
  void clearSearchHighlights();

  // ---- read-aloud ----
  void toggleSpeech();
  void stopSpeech();

  // ---- exports ----
  struct SplitBySizeResult {
    QList<EngineBytes> parts;
    std::optional<PdfCoreBridge::SplitBySizeReport> report;
  };
  struct PageRun {
    int first = 0;
    int count = 0;
    friend bool operator==(const PageRun&, const PageRun&) = default;
  };
  static QList<PageRun> contiguousRuns(const QList<int>& indices, int maxLength);
  void exportToImages(double dpi, int32_t format, Completion completion);
  void extractText(std::function<void(std::variant<QString, std::exception_ptr>)> completion);
  void splitBySize(uint64_t maxBytes,
                   std::function<void(std::optional<SplitBySizeResult>)> completion);
  void saveSplitParts(const SplitBySizeResult& result, Completion completion = {});

 signals:
  // Some published member changed.
  void changed();

 private:
  // The content as it is at one moment: its version and the count of viewer-side edits. Work
  // that starts from the content takes one, and its result is installed only while it is
  // current; anything that changed the content meanwhile makes the result stale.
  struct ContentStamp {
    int version = 0;
    int edits = 0;
    friend bool operator==(const ContentStamp&, const ContentStamp&) = default;
  };
  ContentStamp contentStamp() const { return {documentVersion_, pdfKitEdits_}; }
  bool isCurrent(const ContentStamp& stamp) const { return stamp == contentStamp(); }
  struct PendingDeletion {
    EngineBytes base;
    // The on-screen serialisation whose viewer edits are carried onto `base` before deleting.
    std::optional<EngineBytes> carryFrom;
    QList<uint32_t> pages;
    ContentStamp stamp;
  };
  // One step of history. After viewer-side edits the settled bytes cost a carry (seconds on a
  // long document), so such a snapshot keeps the on-screen serialisation with the engine bytes
  // it is to be carried onto, and the carry happens only when the settled bytes are needed.
  struct Snapshot {
    EngineBytes bytes;
    std::optional<EngineBytes> carryBase;  // set: `bytes` is a serialisation to carry onto it
    // Set: these pages (1-based, ascending) are still to be deleted from that document, as a
    // deletion the engine had not finished when the step was left.
    QList<uint32_t> deletedPages;
    // The document that showed these bytes, or one opened from them ahead of time, so that
    // returning to the step opens nothing; only the top of each stack keeps one.
    platform::PdfDocumentRef shown;
    // Set: `shown` is the document the step was left with, its edits made on screen (pages
    // deleted, annotations) included, and is taken back as it is.
    bool shownAsLeft = false;
  };

  // Settled bytes.
  void setEngineBytes(std::optional<EngineBytes> bytes);
  void finishPendingDeletion();
  std::optional<EngineBytes> carriedBytes();
  std::optional<EngineBytes> serialisation();
  static void registerModel(DocumentModel* model);

  // Tool runs.
  using Operation = std::function<EngineBytes(const EngineBytes&)>;
  using SuccessText = std::function<QString(const EngineBytes& input, const EngineBytes& output)>;
  void runBridge(Completion completion, std::optional<QString> unlockWith,
                 std::optional<QString> unchangedMessage, Operation operation,
                 SuccessText successMessage, PageMap pageMap = {});
  void startRun(EngineBytes input, Completion completion, std::optional<QString> unlockWith,
                std::optional<QString> unchangedMessage, Operation operation,
                SuccessText successMessage, PageMap pageMap = {});
  struct RunEnd;
  struct RunResult;
  void finishRun(const RunEnd& run, RunResult result);
  void failRun(const RunEnd& run, std::exception_ptr error);
  // False when nothing was installed. `opened` is the output already opened off the main thread,
  // if it was.
  bool applyResult(EngineBytes output, const QString& successMessage,
                   std::optional<QString> password, const PageMap& pageMap = {},
                   platform::PdfDocumentRef opened = nullptr);
  void refuseAsStale();

  // Opening.
  bool unlockIfNeeded(platform::PdfDocument& document);
  void install(platform::PdfDocumentRef document, std::optional<EngineBytes> bytes,
               std::optional<QString> path, bool modified);

  // The snapshot to push now: what undo would need to come back here.
  std::optional<Snapshot> snapshotNow();
  // The same for stepping through the history, which keeps a deletion the engine has not
  // finished as what it deletes from what, instead of waiting for it.
  std::optional<Snapshot> historySnapshot();
  // Deletes `pages` (1-based) in the background from `base`, after carrying the viewer edits of
  // `carryFrom` onto it when given; the on-screen document already lacks them.
  void startDeletion(EngineBytes base, std::optional<EngineBytes> carryFrom, QList<uint32_t> pages);
  void pushSnapshot(Snapshot snapshot);
  // The shown document, when it can stand for the snapshot taken of it: nothing changed on it
  // and opened from the settled bytes themselves.
  platform::PdfDocumentRef shownForSnapshot(const Snapshot& snapshot) const;
  // Adds `snapshot` on top of `stack`; the one below gives up its document.
  // Whether the snapshot's `shown` document shows it.
  static bool showsStep(const Snapshot& snapshot);
  static void putOnTop(QList<Snapshot>& stack, Snapshot snapshot);
  // Opens the snapshot on top of `stack` in the background, for the next undo or redo.
  void openAhead(QList<Snapshot>& stack);
  // Opens a snapshot for restoring, asking for its password when needed; nothing when it cannot
  // be opened or the prompt was cancelled. `password` receives the one that opened it.
  platform::PdfDocumentRef openSnapshot(const Snapshot& snapshot, std::optional<QString>& password);
  void openMadeDocument(std::function<EngineBytes()> make, std::optional<QString> sourcePath,
                        bool unsaved, QString successText, Completion completion);
  // `asLeft`: the document is the snapshot's own as the step was left, its pages already deleted.
  void restore(const Snapshot& snapshot, platform::PdfDocumentRef document,
               std::optional<QString> password, bool asLeft);
  bool stepHistory(QList<Snapshot>& from, QList<Snapshot>& to);
  std::optional<QList<uint32_t>> selectedPagesOneIndexed() const;
  void syncCanvas();
  // The reader's place is taken before the content is replaced (the page through `pageMap`) and
  // shown again by the next syncCanvas().
  void keepPlace(const PageMap& pageMap = {});
  void readCurrentPage();
  void annotationWasHit(const platform::PdfAnnotationRef& annotation);
  // The page is one of the current document's (a page held across a prompt may not be).
  bool ownsPage(const platform::PdfPageRef& page) const;
  void startSearch(const QString& query);
  void stopSearch();
  void showResults(QList<platform::PdfSelection> matches);
  void publishFoundCount();
  void focusCurrentResult();
  void startSpeaking();
  void speak(const QString& text);
  void emitChanged();

  const QUuid id_ = QUuid::createUuid();
  platform::PdfDocumentRef pdfDocument_;
  std::optional<QString> fileURL_;
  QSet<int> selection_;
  ToolRunState statusMessage_ = ToolRunState::idle();
  int documentVersion_ = 0;
  bool isBusy_ = false;
  bool isModified_ = false;
  int zoomPercent_ = 100;
  DisplayMode displayMode_;
  bool displaysAsBook_;
  int currentPageIndex_ = 0;
  bool isSpeaking_ = false;
  bool isSpeechPaused_ = false;
  bool isAnnotating_ = false;
  AnnotationTool activeAnnotationTool_ = AnnotationTool::highlight;
  AnnotationColorChoice annotationColor_ = AnnotationColorChoice::yellow;
  bool isReadingMode_ = false;
  bool isSearchVisible_ = false;
  QString searchQuery_;
  QList<platform::PdfSelection> searchResults_;
  int currentSearchIndex_ = -1;
  QPointer<platform::PdfView> pdfView_;
  std::optional<platform::PdfView::Place> keptPlace_;

  std::unique_ptr<platform::SpeechSynthesizer> speechSynthesizer_;
  QList<QMetaObject::Connection> viewConnections_;
  QList<Snapshot> undoStack_;
  QList<Snapshot> redoStack_;
  std::optional<PendingDeletion> pendingDeletion_;
  std::optional<QString> openPassword_;
  std::optional<QString> acceptedPassword_;
  std::optional<EngineBytes> engineBytes_;
  std::optional<EngineBytes> annotationBase_;
  std::optional<std::pair<ContentStamp, EngineBytes>> carriedCache_;
  int pdfKitEdits_ = 0;
  // The calls that write files; replaced in tests to make a write fail.
  const FileSystemCalls* fileSystem_;
  std::unique_ptr<platform::Background::Scheduled> searchDebounce_;
  QList<QMetaObject::Connection> searchConnections_;
  platform::PdfDocumentRef searchingDocument_;
  QList<platform::PdfSelection> foundSoFar_;
  bool isSearching_ = false;
  // The count found so far is published at most every so often, not per match.
  bool foundCountPosted_ = false;

  friend class DocumentModelTestAccess;
};

}  // namespace tessary
