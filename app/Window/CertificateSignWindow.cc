/*
 * Builds a window that signs a PDF with a certificate and keeps the slow work off the main thread.
 * The window's fields hold the state; Content holds the widgets, whose signals write those fields,
 * and refresh copies the fields back onto the widgets. Scanning, forgetting and signing each copy
 * what they need, run through Background::run and return to a closure that updates the fields. The
 * flags scanning_, forgetting_ and running_ keep these jobs from overlapping with themselves, so
 * they must be set before a job starts and cleared before the follow-up that tests them.
 */
#include "Window/CertificateSignWindow.h"

#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <exception>

#include "AppPreferences.h"
#include "Localization/L10n.h"
#include "Platform/Alerts.h"
#include "Platform/Background.h"
#include "Platform/FileContents.h"
#include "Platform/FilePanels.h"
#include "Services/ServiceOutput.h"
#include "Signing/CertificateSigner.h"
#include "Signing/SigningIdentityStore.h"
#include "Tools/FormPieces.h"
#include "Tools/Forms/PasswordForms.h"
#include "Tools/ToolChrome.h"
#include "Window/MiddleElidedLabel.h"
#include "Window/Scenes.h"
#include "Window/WindowContent.h"

namespace tessary {

namespace {

// A chosen file that could not be read to its end.
struct UnreadableFile {
  // The full path; describe shows just its last part.
  QString path;
};

// Turns a failed read into an exception, so an unreadable file is told apart from an empty one,
// which comes back as an empty array. Called inside the signing job, whose catch carries the
// exception to the banner.
QByteArray readWhole(const QString& path) {
  std::optional<QByteArray> data = platform::readWholeFile(path);
  if (!data) throw UnreadableFile{path};
  // The move is spelled out because returning *data, a part of a local optional, would copy the
  // bytes.
  return std::move(*data);
}

// A failure's text for the banner.
QString describe(std::exception_ptr failure, const QString& fallback) {
  // Throws the stored exception again so that the handlers can pick a text by its type. The
  // pointer must not be null, since rethrowing a null one is undefined. The general std::exception
  // handler stays below the specific ones, or it would take any of them that derives from it. An
  // exception with an empty message, or of an unknown type, ends in the fallback.
  try {
    std::rethrow_exception(failure);
  } catch (const UnreadableFile& unreadable) {
    return L("files.unreadable", QFileInfo(unreadable.path).fileName());
  } catch (const SigningIdentityError& error) {
    return error.errorDescription();
  } catch (const PdfCoreError& error) {
    return error.description();
  } catch (const std::exception& error) {
    const QString text = QString::fromUtf8(error.what());
    return text.isEmpty() ? fallback : text;
  } catch (...) {
  }
  return fallback;
}

QLabel* makeSectionTitle(const QString& text) {
  auto* label = new HeadingLabel(text, TYFont::display(14, QFont::Bold), ColorToken::textDefault);
  label->setWordWrap(true);
  return label;
}

// The danger-coloured caution lines: 11 medium, wrapping.
QLabel* makeCaution(const QString& text) {
  QLabel* label = makeLabel(text, TYFont::system(11, QFont::Medium), ColorToken::dangerFg);
  label->setWordWrap(true);
  return label;
}

// Symbol and text side by side. The symbol is aligned to the top so that it stays beside the first
// line when the text wraps. The row has no parent until the caller adds it to a layout.
QWidget* makeNoticeRow(const char* symbol, const QString& text) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  layout->addWidget(
      new SymbolView(QString::fromLatin1(symbol), symbolPixels(12), ColorToken::textMuted), 0,
      Qt::AlignTop);
  QLabel* label = makeLabel(text, TYFont::system(12), ColorToken::textDefault);
  label->setWordWrap(true);
  layout->addWidget(label, 1);
  return row;
}

// The cards of this window: 14 inside, corners of 14, a one-pixel border.
RoundedBox* makeCard(ColorToken fill, QVBoxLayout*& column, int spacing) {
  auto* card = new RoundedBox({fill, ColorToken::border, 14});
  // column is an output: the caller's pointer is set to the card's own layout, and what the caller
  // then adds to it lands inside the card.
  column = new QVBoxLayout(card);
  column->setContentsMargins(14, 14, 14, 14);
  column->setSpacing(spacing);
  return card;
}

// Joins the row to its column before anything is put in it, so the column's layout owns it from
// the start.
QHBoxLayout* makeRow(QVBoxLayout* column) {
  auto* row = new QHBoxLayout;
  row->setSpacing(10);
  column->addLayout(row);
  return row;
}

// One optional for the whole process, made on first use and returned by reference so that
// setStoreCalls can assign to it in place.
std::optional<CertificateSignWindow::StoreCalls>& storeOverride() {
  static std::optional<CertificateSignWindow::StoreCalls> calls;
  return calls;
}

// Returns a copy. A job takes its function from that copy before it starts, so a later
// setStoreCalls does not reach a job already under way.
CertificateSignWindow::StoreCalls storeCalls() {
  if (storeOverride()) return *storeOverride();
  return {&SigningIdentityStore::availableIdentities, &SigningIdentityStore::forget,
          &SigningIdentityStore::persist};
}

}  // namespace

// ---- the content ----

class CertificateSignWindow::Content : public QWidget {
 public:
  // Needs the window's fields already filled in, as the inputs take their first values from them.
  explicit Content(CertificateSignWindow& window);

  // Kept because refresh hands it to fileRow, which shows the chosen PDF there in place of the
  // drop zone. Like the other pointers here it has no initial value: the constructor must set each
  // one, since refresh uses them unchecked.
  QVBoxLayout* documentColumn;
  FileDropZone* dropZone;
  ChosenFileRow fileRow;
  SegmentedChoice* source;
  QWidget* fileControls;
  FormTextButton* pickP12;
  MiddleElidedLabel* p12Name;
  PasswordField* passphrase;
  CheckboxRow* remember;
  QWidget* keychainControls;
  FormTextButton* scan;
  QLabel* foundCount;
  QComboBox* picker;
  QLabel* expired;
  FormTextButton* forget;
  QLabel* noIdentities;
  QLineEdit* reason;
  QLineEdit* location;
  PrimaryActionButton* sign;
  ResultBanner* banner;
  QLabel* signedWith;
  QPushButton* close;
  // The identities the picker lists, by fingerprint, to refill it only when they change.
  QStringList pickerIDs;
};

// Lays out the widgets and connects them, but leaves what depends on state, such as visibility,
// counts and the picker's entries, to the refresh that rebuild calls next. While this runs, the
// window's content_ is still null or still the previous content, so nothing here may cause a
// refresh.
CertificateSignWindow::Content::Content(CertificateSignWindow& window) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(24, 24, 24, 24);
  outer->setSpacing(18);

  // The header.
  auto* header = new QHBoxLayout;
  header->setSpacing(14);
  header->addWidget(new IconDisc(
      QStringLiteral("checkmark.seal"), 44, symbolPixels(19),
      [] {
        QColor fill = TYColor::color(ColorToken::catSecure);
        fill.setAlphaF(0.15f);
        return fill;
      },
      [] { return TYColor::color(ColorToken::catSecure); }, this));
  auto* titles = new QVBoxLayout;
  titles->setSpacing(2);
  auto* title = new HeadingLabel(L("certSign.title"), TYFont::display(20, QFont::Bold),
                                 ColorToken::textDefault, this);
  title->setWordWrap(true);
  QLabel* subtitle = makeLabel(L("certSign.subtitle"), TYFont::system(12), ColorToken::textMuted);
  subtitle->setWordWrap(true);
  titles->addWidget(title);
  titles->addWidget(subtitle);
  header->addLayout(titles, 1);
  outer->addLayout(header);

  // What this signature is and is not.
  QVBoxLayout* notices = nullptr;
  RoundedBox* notice = makeCard(ColorToken::surface2, notices, 8);
  notice->setObjectName(QStringLiteral("legalNotice"));
  notices->addWidget(makeNoticeRow("info.circle", L("certSign.notVisualSignature")));
  notices->addWidget(
      makeNoticeRow("exclamationmark.triangle", L("certSign.qualifiedDependsOnCert")));
  notices->addWidget(makeNoticeRow("clock.badge.exclamationmark", L("certSign.noTimestamp")));
  outer->addWidget(notice);

  auto* columns = new QHBoxLayout;
  columns->setSpacing(18);
  outer->addLayout(columns);
  outer->addStretch(1);

  auto* left = new QVBoxLayout;
  left->setSpacing(12);
  columns->addLayout(left, 1);

  // The document.
  documentColumn = new QVBoxLayout;
  documentColumn->setSpacing(8);
  documentColumn->addWidget(makeSectionTitle(L("certSign.documentTitle")));
  dropZone = new FileDropZone(L("certSign.pickPdfTitle"), L("certSign.pickPdfSubtitle"),
                              L("Seleccionar archivo"), this);
  connect(dropZone, &QAbstractButton::clicked, &window, &CertificateSignWindow::pickPdf);
  documentColumn->addWidget(dropZone);
  left->addLayout(documentColumn);

  // The certificate.
  QVBoxLayout* certificate = nullptr;
  RoundedBox* certificateCard = makeCard(ColorToken::surface, certificate, 10);
  certificateCard->setObjectName(QStringLiteral("certificateSection"));
  certificate->addWidget(makeSectionTitle(L("certSign.certificateTitle")));
  source = new SegmentedChoice({L("certSign.sourceFile"), L("certSign.sourceKeychain")});
  source->setAccessibleName(L("certSign.certificateTitle"));
  // The segment's index is cast straight to IdentitySource, so the labels must keep the enum's
  // order: the second segment gives 1, which is keychain. refresh makes the reverse cast.
  connect(source, &SegmentedChoice::chosen, &window,
          [&window](int index) { window.setSource(static_cast<IdentitySource>(index)); });
  certificate->addWidget(source);

  fileControls = new QWidget;
  auto* file = new QVBoxLayout(fileControls);
  file->setContentsMargins(0, 0, 0, 0);
  file->setSpacing(10);
  file->addWidget(makeHint(L("certSign.fileSourceNote")));
  QHBoxLayout* p12Row = makeRow(file);
  pickP12 = new FormTextButton(L("certSign.pickP12"));
  connect(pickP12, &QAbstractButton::clicked, &window, &CertificateSignWindow::pickP12);
  pickP12->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  p12Row->addWidget(pickP12);
  p12Name = new MiddleElidedLabel(TYFont::system(11, QFont::Normal, TYFont::Design::tabular),
                                  ColorToken::textMuted);
  p12Row->addWidget(p12Name, 1);
  p12Row->addStretch(0);
  passphrase = new PasswordField(L("certSign.passphrase"), L("certSign.passphrase"));
  // Set before the connection below is made; the other way round, a preloaded passphrase would
  // trigger refresh in the middle of construction.
  passphrase->setText(window.passphrase_);
  // Refreshes on each edit because the passphrase decides whether the inputs are complete. The
  // reason, the location and the remember box do not, so their handlers just store the value.
  connect(passphrase, &QLineEdit::textChanged, &window, [&window](const QString& text) {
    window.passphrase_ = text;
    window.refresh();
  });
  file->addWidget(passphrase);
  remember = new CheckboxRow(L("certSign.remember"));
  remember->setFont(TYFont::system(12));
  remember->setChecked(window.remember_);
  connect(remember, &QAbstractButton::toggled, &window,
          [&window](bool on) { window.remember_ = on; });
  file->addWidget(remember);
  file->addWidget(makeHint(L("certSign.rememberNote")));
  certificate->addWidget(fileControls);

  keychainControls = new QWidget;
  auto* keychain = new QVBoxLayout(keychainControls);
  keychain->setContentsMargins(0, 0, 0, 0);
  keychain->setSpacing(10);
  keychain->addWidget(makeCaution(L("certSign.keychainWarning")));
  QHBoxLayout* scanRow = makeRow(keychain);
  scan = new FormTextButton(L("certSign.scanKeychain"));
  connect(scan, &QAbstractButton::clicked, &window, &CertificateSignWindow::scanKeychain);
  scan->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  scanRow->addWidget(scan);
  foundCount = makeLabel({}, TYFont::system(11), ColorToken::textMuted);
  scanRow->addWidget(foundCount, 1);
  scanRow->addStretch(0);
  picker = new PickerBox;
  picker->setAccessibleName(L("certSign.chooseIdentity"));
  // The width comes from a length of 16 characters and not from the longest entry, so a long
  // certificate name cannot widen the column.
  picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  picker->setMinimumContentsLength(16);
  takeWheelOnlyWhenFocused(picker);
  // activated is emitted for the user's choices and not for setCurrentIndex, so refresh can move
  // the picker without it looking like a choice. Entry 0 carries no data and so becomes no
  // identity; the others carry their id.
  connect(picker, &QComboBox::activated, &window, [this, &window](int index) {
    const QVariant id = picker->itemData(index);
    window.selectIdentity(id.isValid() ? std::optional<QString>(id.toString()) : std::nullopt);
  });
  keychain->addWidget(picker);
  expired = makeCaution(L("certSign.expiredWarning"));
  keychain->addWidget(expired);
  forget = new FormTextButton(L("certSign.forget"), ColorToken::dangerFg);
  connect(forget, &QAbstractButton::clicked, &window, &CertificateSignWindow::forgetSelected);
  keychain->addWidget(forget, 0, Qt::AlignLeading);
  noIdentities = makeHint(L("certSign.noIdentities"));
  keychain->addWidget(noIdentities);
  certificate->addWidget(keychainControls);
  left->addWidget(certificateCard);
  left->addStretch(1);

  // The options.
  auto* controls = new QWidget;
  auto* options = new QVBoxLayout(controls);
  options->setContentsMargins(0, 0, 0, 0);
  options->setSpacing(10);
  // Stacks a caption over a line edit and returns the edit. The caption is not tied to the field,
  // so the label is also set as its accessible name.
  const auto labeledField = [options](const QString& label, const QString& placeholder,
                                      const QString& text) {
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    QLabel* caption = makeCaption(label);
    caption->setWordWrap(true);
    column->addWidget(caption);
    auto* field = new QLineEdit(text);
    field->setPlaceholderText(placeholder);
    field->setAccessibleName(label);
    column->addWidget(field);
    options->addLayout(column);
    return field;
  };
  reason = labeledField(L("certSign.reason"), L("certSign.reasonPlaceholder"), window.reason_);
  connect(reason, &QLineEdit::textChanged, &window,
          [&window](const QString& text) { window.reason_ = text; });
  location =
      labeledField(L("certSign.location"), L("certSign.locationPlaceholder"), window.location_);
  connect(location, &QLineEdit::textChanged, &window,
          [&window](const QString& text) { window.location_ = text; });
  options->addWidget(makeHint(L("certSign.stampBeforeWarning")));
  sign = new PrimaryActionButton(L("certSign.cta"), L("certSign.signing"));
  connect(sign, &QAbstractButton::clicked, &window, &CertificateSignWindow::run);
  options->addWidget(sign);
  banner = new ResultBanner(window.state_, controls);
  options->addWidget(banner);
  signedWith = makeHint({});
  // The text includes names taken from the certificate. Plain text shows them letter for letter,
  // where the label's automatic format could read some of them as markup.
  signedWith->setTextFormat(Qt::PlainText);
  options->addWidget(signedWith);
  options->addWidget(new PrivacyBadge(controls), 0, Qt::AlignLeading);

  auto* panel = new OptionsPanel(L("certSign.optionsTitle"), controls, this);
  // The panel keeps its width and the left column takes the rest: at a window width of 900, 900 -
  // 48 of margins - 18 of spacing - 300 leaves 534, less whatever a scroll bar takes.
  panel->setFixedWidth(300);
  columns->addWidget(panel, 0, Qt::AlignTop);

  auto* footer = new QHBoxLayout;
  footer->addStretch(1);
  close = new SecondaryButton(L("Cerrar"), 13);
  close->setMinimumHeight(32);
  connect(close, &QAbstractButton::clicked, &window, &QWidget::close);
  footer->addWidget(close);
  outer->addLayout(footer);
}

// ---- the window ----

void CertificateSignWindow::setStoreCalls(std::optional<StoreCalls> calls) {
  // Passing nullopt goes back to SigningIdentityStore's own functions.
  storeOverride() = std::move(calls);
}

void CertificateSignWindow::registerScene() {
  Scenes::registerWindow<CertificateSignWindow>(QString::fromLatin1(sceneId),
                                                QSize(defaultWidth, defaultHeight));
}

// The preload is copied into the fields before rebuild, because Content reads its starting values
// from them. It sets neither the source nor the remember choice, which start as file and off. The
// layout is made once here, while rebuild runs again at each language change.
CertificateSignWindow::CertificateSignWindow(std::optional<Preload> preload, QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("certificateSignWindow"));
  setMinimumSize(720, 480);
  if (preload) {
    pdfPath_ = preload->pdfPath;
    p12Path_ = preload->p12Path;
    passphrase_ = preload->passphrase;
    reason_ = preload->reason;
    location_ = preload->location;
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  rebuild();
  connect(&L10n::shared(), &L10n::languageChanged, this, &CertificateSignWindow::rebuild);
}

// Defined here, where Content is a complete type; the header just declares it.
CertificateSignWindow::~CertificateSignWindow() = default;

// Replaces all the widgets. Typed values and the chosen identity survive because they live in the
// window, and a running job is not disturbed because its closure goes through the window and not
// through the old widgets. content_ must point to the new content before refresh, which fills in
// the parts that depend on state.
void CertificateSignWindow::rebuild() {
  setWindowTitle(L("certSign.title"));
  setLayoutDirection(AppPreferences::shared().effectiveLayoutDirection());
  content_ = new Content(*this);
  QScrollArea* scroll = verticalScroller(content_);
  // Tab goes from control to control; the area follows the focus.
  scroll->setFocusPolicy(Qt::NoFocus);
  replaceWindowContent(this, scroll);
  refresh();
}

// Brings the widgets in line with the fields. It can be called after any change, as often as
// needed, and does nothing while there is no content.
void CertificateSignWindow::refresh() {
  Content* c = content_;
  if (!c) return;
  const bool hasPdf = pdfPath_.has_value();
  c->dropZone->setVisible(!hasPdf);
  c->fileRow.show(pdfPath_, c->documentColumn, 2, c->dropZone, [this] { removePdf(); });

  const bool fromFile = source_ == IdentitySource::file;
  c->source->setSelected(static_cast<int>(source_));
  c->fileControls->setVisible(fromFile);
  c->keychainControls->setVisible(!fromFile);

  c->p12Name->setVisible(p12Path_.has_value());
  c->p12Name->setFullText(p12Path_ ? QFileInfo(*p12Path_).fileName() : QString());
  // Writing just on a difference keeps the cursor in place while the user types, since setText
  // would move it to the end. When run has cleared passphrase_, the field is emptied here; that
  // emits textChanged and refreshes once more, and then the two are equal and it stops.
  if (c->passphrase->text() != passphrase_) c->passphrase->setText(passphrase_);

  c->foundCount->setVisible(didScan_);
  c->foundCount->setText(scanning_ ? L("certSign.scanning")
                                   : L("certSign.foundIdentities", qlonglong(identities_.size())));
  QStringList ids;
  for (const SigningIdentity& identity : identities_) ids << identity.id;
  // Refilling on each refresh would rebuild the list at every passphrase keystroke, so the ids are
  // compared first. A new Content starts with no ids and therefore fills its picker as soon as
  // there are identities.
  if (ids != c->pickerIDs) {
    c->picker->clear();
    c->picker->addItem(L("certSign.chooseIdentityNone"));
    for (const SigningIdentity& identity : identities_)
      c->picker->addItem(identityLabel(identity), identity.id);
    c->pickerIDs = ids;
  }
  // Entry 0 is the "none" entry, so positions shift by one: with ids a, b, c and b selected,
  // indexOf gives 1 and the picker goes to 2. No selection, or one that is no longer listed, gives
  // -1 and goes to 0.
  const int chosen = selectedID_ ? int(ids.indexOf(*selectedID_)) : -1;
  c->picker->setCurrentIndex(chosen < 0 ? 0 : chosen + 1);
  c->picker->setVisible(!identities_.empty());
  const SigningIdentity* selected = selectedIdentity();
  // A warning and no more: inputsComplete does not look at the date. An identity without an expiry
  // date shows none.
  c->expired->setVisible(selected && selected->expires &&
                         *selected->expires < QDateTime::currentDateTimeUtc());
  // The same condition that forgetSelected checks, so the button is offered just for identities
  // from this application's own keychain.
  c->forget->setVisible(selected && selected->source == SigningIdentitySource::appKeychain);
  c->noIdentities->setVisible(didScan_ && !scanning_ && identities_.empty());

  c->sign->setState(state_);
  // While it signs the button shows its spinner unfaded, and takes no press.
  c->sign->setDisabledByCaller(!inputsComplete());
  c->banner->setState(state_);
  // Shown for a success alone, so a label left from an earlier run stays hidden once the state
  // moves on.
  c->signedWith->setVisible(signedWith_ && state_.kind() == ToolRunState::Kind::success);
  c->signedWith->setText(signedWith_ ? L("certSign.signedWith", *signedWith_) : QString());
}

// State changes go through here so that the button and the banner follow at once.
void CertificateSignWindow::setState(const ToolRunState& state) {
  state_ = state;
  refresh();
}

// Adds to the complete inputs that no run is under way. run tests this before it sets running_.
bool CertificateSignWindow::canSign() const {
  return inputsComplete() && !running_ && state_.kind() != ToolRunState::Kind::processing;
}

// The keychain source needs a selection that is still in the list. The file source needs a path
// and at least one character of passphrase, so after a run, which clears the passphrase, it is
// incomplete until one is typed again.
bool CertificateSignWindow::inputsComplete() const {
  if (!pdfPath_) return false;
  if (source_ == IdentitySource::keychain) return selectedIdentity() != nullptr;
  return p12Path_.has_value() && !passphrase_.isEmpty();
}

// The pointer leads into identities_ and dies when a scan replaces that list, so callers that keep
// the identity past the current step copy it. Null means nothing is selected or the selected id
// was not in the last scan.
const SigningIdentity* CertificateSignWindow::selectedIdentity() const {
  if (!selectedID_) return nullptr;
  for (const SigningIdentity& identity : identities_)
    if (identity.id == *selectedID_) return &identity;
  return nullptr;
}

QString CertificateSignWindow::identityLabel(const SigningIdentity& identity) {
  // A certificate that issued itself would name its holder twice.
  if (identity.issuer && *identity.issuer == identity.subject)
    return L("certSign.identitySelfSigned", identity.subject);
  // Without an issuer the subject stands alone.
  if (identity.issuer) return L("certSign.identityLabel", identity.subject, *identity.issuer);
  return identity.subject;
}

QString CertificateSignWindow::outputName(const QString& pdfPath) {
  QString name = QFileInfo(pdfPath).fileName();
  // A leading dot starts a hidden file's name, not an extension.
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  // "a.b.pdf" has its last dot at 3 and becomes "a.b". ".pdf" has it at 0 and a name without a dot
  // gives -1; both are kept whole. The suffix and ".pdf" are then added.
  if (dot > 0) name.truncate(dot);
  return name + L("suffix.signed") + QStringLiteral(".pdf");
}

void CertificateSignWindow::pickPdf() {
  const QStringList picked = platform::FilePanels::pickFiles({platform::ContentType::pdf}, false);
  // A cancelled panel leaves the earlier choice and its result as they were.
  if (picked.isEmpty()) return;
  pdfPath_ = picked.first();
  signedWith_.reset();
  // A new document makes the last result stale, so the banner goes back to idle. During a run the
  // state is kept, or the progress of the signing would vanish from the window.
  setState(running_ ? state_ : ToolRunState::idle());
}

void CertificateSignWindow::removePdf() {
  pdfPath_.reset();
  setState(running_ ? state_ : ToolRunState::idle());
}

// Leaves the typed passphrase alone, so it may be entered before or after the file is chosen.
void CertificateSignWindow::pickP12() {
  const QStringList picked =
      platform::FilePanels::pickFiles({platform::ContentType::pkcs12}, false);
  if (picked.isEmpty()) return;
  p12Path_ = picked.first();
  setState(running_ ? state_ : ToolRunState::idle());
}

// Keeps the values of both sources, so switching back finds the file, the passphrase and the
// selected identity again.
void CertificateSignWindow::setSource(IdentitySource source) {
  source_ = source;
  refresh();
}

void CertificateSignWindow::selectIdentity(const std::optional<QString>& id) {
  selectedID_ = id;
  refresh();
}

// Runs at most one scan at a time and none during a forget. A request made meanwhile is remembered
// in rescanWanted_ and not queued, so several of them lead to one more scan.
void CertificateSignWindow::scanKeychain() {
  // Asked again while reading (after a forget, say): the list may already be old, so read again
  // once this ends.
  if (scanning_ || forgetting_) {
    rescanWanted_ = true;
    return;
  }
  scanning_ = true;
  rescanWanted_ = false;
  refresh();
  // The keyring may ask to be unlocked first; the window stays alive meanwhile.
  platform::Background::run(
      this, [list = storeCalls().availableIdentities] { return list(); },
      [this](QList<SigningIdentity> found) {
        scanning_ = false;
        didScan_ = true;
        identities_ = std::move(found);
        // Fills an empty selection with the first identity found. An existing one is kept even if
        // it is gone from the list; selectedIdentity then returns null and the keychain source
        // cannot sign until another is chosen.
        if (!identities_.empty() && !selectedID_) selectedID_ = identities_.front().id;
        refresh();
        // Must come after scanning_ is cleared, or the call would just set rescanWanted_ again and
        // return.
        if (rescanWanted_) scanKeychain();
      });
}

void CertificateSignWindow::forgetSelected() {
  const SigningIdentity* selected = selectedIdentity();
  if (!selected || selected->source != SigningIdentitySource::appKeychain || forgetting_) return;
  // A copy, because a scan that ends while the alert is up would replace the list that the pointer
  // leads into.
  const SigningIdentity identity = *selected;
  platform::Alert alert;
  alert.style = platform::Alert::Style::warning;
  alert.message = L("certSign.forget.title");
  alert.informativeText = L("certSign.forget.message", identityLabel(identity));
  alert.buttons = {L("certSign.forget.confirm"), L("Cancelar")};
  alert.defaultButton = 1;  // forgetting deletes the keyring's item
  const platform::AlertAnswer answer = platform::Alerts::run(alert);
  // Button 0 is the confirmation, by its place in the list above; any other answer keeps the
  // identity.
  if (answer.button != 0) return;
  forget(identity);
}

void CertificateSignWindow::forget(const SigningIdentity& identity) {
  // The button goes with the identity; the keyboard stays in the section.
  if (content_ && content_->forget->hasFocus()) content_->scan->setFocus(Qt::OtherFocusReason);
  // Set before the job starts, so that a scan asked for meanwhile waits for its end instead of
  // reading a list that is about to change.
  forgetting_ = true;
  refresh();
  platform::Background::run(
      this,
      [identity, forget = storeCalls().forget]() -> std::optional<QString> {
        // Exceptions become text here, on the background side. nullopt means that nothing was
        // thrown, while an empty string is a failure without a text of its own, for which the
        // banner omits the second line.
        try {
          forget(identity);
        } catch (...) {
          return describe(std::current_exception(), QString());
        }
        return std::nullopt;
      },
      [this, label = identityLabel(identity)](std::optional<QString> failure) {
        forgetting_ = false;
        // A key that is still stored must not look forgotten: say so, and list what is there.
        if (failure) {
          QString text = L("certSign.forget.failed", label);
          if (!failure->isEmpty()) text += QLatin1Char('\n') + *failure;
          signedWith_.reset();
          if (!running_) setState(ToolRunState::failure(text));
        } else {
          selectedID_.reset();
        }
        // Runs after either outcome, and after forgetting_ is cleared, since scanKeychain would
        // otherwise just note the request.
        scanKeychain();
      });
}

// What a signing job brings back to the main thread. finishRun goes by bytes: when it is empty,
// failure says why. persistFailed stands apart, because the document can be signed even though the
// identity was not stored.
struct CertificateSignWindow::Signed {
  std::optional<EngineBytes> bytes;
  QString name;
  QString label;
  bool persistFailed = false;
  std::exception_ptr failure;
};

void CertificateSignWindow::run() {
  if (!pdfPath_ || running_ || !canSign()) return;
  // The values of this moment: editing the window while it signs is for the next run.
  const QString pdf = *pdfPath_;
  const IdentitySource source = source_;
  const std::optional<QString> p12 = p12Path_;
  const QString passphrase = passphrase_;
  const bool remember = remember_;
  // Copied for the job, as a scan may replace identities_ while it runs.
  const std::optional<SigningIdentity> chosen =
      selectedIdentity() ? std::optional<SigningIdentity>(*selectedIdentity()) : std::nullopt;
  PadesSignRequest request;
  // An empty field leaves the request's own default in place instead of setting an empty string.
  if (!reason_.isEmpty()) request.reason = reason_;
  if (!location_.isEmpty()) request.location = location_;
  // Read before the state changes, because a button that gets disabled loses the focus and the
  // answer would then be lost.
  const bool keyboardOnButton = content_ && content_->sign->hasFocus();

  running_ = true;
  signedWith_.reset();
  // The passphrase lives for this one run only.
  passphrase_.clear();
  setState(ToolRunState::processing());

  platform::Background::run(
      this,
      [pdf, source, p12, passphrase, remember, chosen, request, persist = storeCalls().persist] {
        Signed out;
        // Whatever is thrown below is stored in the result, so every outcome reaches finishRun by
        // the same way.
        try {
          const EngineBytes document = EngineBytes::fromByteArray(readWhole(pdf));
          std::optional<SigningIdentity> identity;
          if (source == IdentitySource::keychain) {
            if (!chosen) throw SigningIdentityError::noIdentityInFile();
            identity = chosen;
          } else {
            if (!p12) throw SigningIdentityError::noIdentityInFile();
            const QByteArray bundle = readWhole(*p12);
            const QList<SigningIdentity> found =
                SigningIdentityStore::importPKCS12(bundle, passphrase);
            if (found.isEmpty()) throw SigningIdentityError::noIdentityInFile();
            // When the file holds several identities, the first one signs.
            identity = found.front();
            if (remember) {
              // Has its own catch so that a refusal to store the identity does not stop the
              // signing. Storing comes first, so the identity may be kept even when the signing
              // then fails.
              try {
                persist(*identity, bundle, passphrase);
              } catch (...) {
                out.persistFailed = true;
              }
            }
          }
          out.bytes = CertificateSigner::sign(document, *identity, request);
          out.label = identityLabel(*identity);
          out.name = outputName(pdf);
        } catch (...) {
          out.failure = std::current_exception();
        }
        return out;
      },
      [this, keyboardOnButton](Signed out) { finishRun(std::move(out), keyboardOnButton); });
}

// Last step of a run, back on the main thread: saves the signed bytes, then shows the outcome. If
// writeToolResult returns no path, the outcome stays idle and the banner reports neither success
// nor failure.
void CertificateSignWindow::finishRun(Signed out, bool keyboardOnButton) {
  // Taken before the save panel; afterwards it is the one thing that may be tested before touching
  // a field.
  QPointer<CertificateSignWindow> self(this);
  ToolRunState outcome = ToolRunState::idle();
  if (!out.bytes) {
    outcome = ToolRunState::failure(describe(out.failure, L("certSign.error.unknown")));
  } else {
    const std::optional<QString> written =
        ServiceOutput::writeToolResult(*out.bytes, out.name, platform::ContentType::pdf, true);
    // The save panel ran the event loop, in which the window may have been closed.
    if (!self) return;
    if (written) {
      QString text = L("certSign.success", QFileInfo(*written).fileName());
      if (out.persistFailed) text += QLatin1Char('\n') + L("certSign.error.persistFailed");
      signedWith_ = out.label;
      outcome = ToolRunState::success(text);
    }
  }
  // Cleared after the save panel and not before it, so that no second run can start from the
  // panel's event loop.
  running_ = false;
  setState(outcome);
  // Gives the focus back if the button had it when the run began and can take it now. content_ is
  // read afresh, as a language change during the run would have replaced the button.
  if (keyboardOnButton && content_ && content_->sign->isEnabled())
    content_->sign->setFocus(Qt::OtherFocusReason);
}

// This accessor and those below use content_ unchecked, which holds because the constructor has
// already called rebuild. A pointer obtained from them must be fetched again after a language
// change.
FileDropZone* CertificateSignWindow::dropZone() const { return content_->dropZone; }
SelectedFileRow* CertificateSignWindow::fileRow() const { return content_->fileRow.row; }
SegmentedChoice* CertificateSignWindow::sourceChoice() const { return content_->source; }
FormTextButton* CertificateSignWindow::pickP12Button() const { return content_->pickP12; }
QLabel* CertificateSignWindow::p12NameLabel() const { return content_->p12Name; }
PasswordField* CertificateSignWindow::passphraseField() const { return content_->passphrase; }
CheckboxRow* CertificateSignWindow::rememberToggle() const { return content_->remember; }
FormTextButton* CertificateSignWindow::scanButton() const { return content_->scan; }
QLabel* CertificateSignWindow::foundCountLabel() const { return content_->foundCount; }
QComboBox* CertificateSignWindow::identityPicker() const { return content_->picker; }
QLabel* CertificateSignWindow::expiredWarning() const { return content_->expired; }
FormTextButton* CertificateSignWindow::forgetButton() const { return content_->forget; }
QLabel* CertificateSignWindow::noIdentitiesLabel() const { return content_->noIdentities; }
QLineEdit* CertificateSignWindow::reasonField() const { return content_->reason; }
QLineEdit* CertificateSignWindow::locationField() const { return content_->location; }
PrimaryActionButton* CertificateSignWindow::signButton() const { return content_->sign; }
ResultBanner* CertificateSignWindow::banner() const { return content_->banner; }
QLabel* CertificateSignWindow::signedWithLabel() const { return content_->signedWith; }
QPushButton* CertificateSignWindow::closeButton() const { return content_->close; }

void CertificateSignWindow::keyPressEvent(QKeyEvent* event) {
  // Reached when the focused widget leaves the key unhandled, so a child that uses Escape itself
  // keeps it. Escape with a modifier goes to the base class.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void CertificateSignWindow::paintEvent(QPaintEvent*) {
  // The colour is looked up at each paint, so a repaint is enough to pick up a changed one.
  QPainter(this).fillRect(rect(), TYColor::color(ColorToken::pageBackground));
}

}  // namespace tessary
