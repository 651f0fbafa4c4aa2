/*
 * Reads a report on the open document, shows it as a card and removes the metadata the user ticks.
 * inspect() starts the reader, whose updated signal leads to showReport(); that rebuilds the card
 * and reveals the strip controls. strip() turns the toggles into a request to the model and, when
 * it succeeds, asks the reader to refresh. The static helpers turn sizes and dates into display
 * text and fall back to plainer text when a value cannot be formatted.
 */
#include "Tools/Forms/PdfInfoForm.h"

#include <unicode/udat.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <cmath>

#include "Localization/L10n.h"

namespace tessary {

namespace {

using Report = PdfInfoForm::Report;

// The limit is inclusive: 598 matches 595, 599 does not. A NaN compares false and so matches
// nothing.
bool within3(double a, double b) { return std::fabs(a - b) <= 3; }

// A dimension in whole points; a size no integer can hold is shown as unknown.
QString wholePoints(double value) {
  // The bound lies just under 2^63, about 9.22e18, past which llround has no valid result. NaN and
  // infinity are caught by isfinite. An ordinary 841.89 becomes "842".
  if (!std::isfinite(value) || std::fabs(value) >= 9.2e18) return QStringLiteral("?");
  return QString::number(std::llround(value));
}

// Wraps the line only to give it 2 pixels of room above and below.
QWidget* spacedDivider() {
  auto* holder = new QWidget;
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 2, 0, 2);
  column->addWidget(new Divider);
  return holder;
}

}  // namespace

// Tries both orientations, so a page of 842 by 595 matches a paper listed as 595 by 842. The first
// match wins, which makes the table's order matter if two papers lie within the tolerance of the
// same page.
std::optional<QString> PdfInfoForm::paperName(double width, double height) {
  for (const Paper& paper : papers) {
    const bool portrait = within3(width, paper.width) && within3(height, paper.height);
    const bool landscape = within3(width, paper.height) && within3(height, paper.width);
    if (portrait || landscape) return QString::fromLatin1(paper.name);
  }
  return std::nullopt;
}

// A page of 595.28 by 841.89 reads "595 × 842 pt", followed by the paper's name in brackets when
// one matches. The match uses the unrounded sizes.
QString PdfInfoForm::pageSizeLabel(const Report::PageSize& size) {
  QString label = wholePoints(size.width) + QStringLiteral(" \u00D7 ") + wholePoints(size.height) +
                  QStringLiteral(" pt");
  if (const auto name = paperName(size.width, size.height))
    label += QStringLiteral(" (") + *name + QLatin1Char(')');
  return label;
}

// Gives a short time and a medium date in the interface language. An empty zone means ICU's
// default one. Text that is not a complete date and time, such as "2024-03-05", is returned
// unchanged, so the user still sees what the file says.
QString PdfInfoForm::dateText(const QString& engineDate, const QByteArray& zone) {
  // An internet date and time: seconds and a zone are required, no fraction.
  static const QRegularExpression shape(
      QStringLiteral(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(Z|[+-]\d{2}:\d{2})$)"));
  // Checked before parsing because Qt's ISO reader is looser: it also takes a date alone, or a
  // time without a zone, which it would read as local time.
  if (!shape.match(engineDate).hasMatch()) return engineDate;
  const QDateTime instant = QDateTime::fromString(engineDate, Qt::ISODate);
  // The pattern checks digits, not ranges: month 13 passes it and is stopped here.
  if (!instant.isValid()) return engineDate;

  // The desktop toolkit has no date of medium length: the locale data of ICU has.
  const QByteArray locale = L10n::shared().locale().name().toLatin1();
  const std::u16string zoneName = QString::fromLatin1(zone).toStdU16String();
  // Has to start as success, since ICU calls do nothing when handed a status that already holds a
  // failure.
  UErrorCode status = U_ZERO_ERROR;
  // ICU takes the time style before the date style.
  UDateFormat* format = udat_open(
      UDAT_SHORT, UDAT_MEDIUM, locale.constData(), zone.isEmpty() ? nullptr : zoneName.data(),
      zone.isEmpty() ? 0 : int32_t(zoneName.size()), nullptr, 0, &status);
  if (U_FAILURE(status)) {
    if (format) udat_close(format);
    return L10n::shared().locale().toString(instant.toLocalTime(), QLocale::ShortFormat);
  }
  char16_t text[160];
  const int32_t length = udat_format(format, UDate(instant.toMSecsSinceEpoch()), text,
                                     int32_t(std::size(text)), nullptr, &status);
  udat_close(format);
  // The returned length is the length needed, which can exceed the buffer. Text that fills all 160
  // units without a terminator only raises a warning and is still usable, because the length is
  // passed on explicitly.
  if (U_FAILURE(status) || length <= 0 || length > int32_t(std::size(text))) return engineDate;
  return QString::fromUtf16(text, length);
}

const char* PdfInfoForm::fieldLabelKey(Field field) {
  // There is no default case, so a compiler that checks enum switches can point out a new field
  // without a label. The empty string is reached only by a value outside those listed.
  switch (field) {
    case Field::title:
      return LKey("pdfInfo.fieldTitle");
    case Field::author:
      return LKey("pdfInfo.fieldAuthor");
    case Field::subject:
      return LKey("pdfInfo.fieldSubject");
    case Field::keywords:
      return LKey("pdfInfo.fieldKeywords");
    case Field::creator:
      return LKey("pdfInfo.fieldCreator");
    case Field::producer:
      return LKey("pdfInfo.fieldProducer");
    case Field::dates:
      return LKey("pdfInfo.fieldDates");
  }
  return "";
}

PdfInfoForm::PdfInfoForm(DocumentModel* doc, QWidget* parent)
    : ToolOptionsContainer(ToolID::pdfInfo, new QWidget, parent), doc_(doc) {
  // Before the buttons: a change starts the read before they ask whether one is under way.
  reader_ = new ReportReader<Report>(this, doc, &DocumentModel::inspectDocument,
                                     ReportReaderBase::Status::firstRead);
  inspectButton_ = makeRunButton(L("pdfInfo.inspect"), L("pdfInfo.inspecting"), doc,
                                 [this] { return reader_->isReading(); });

  // Keeps the report's place above the toggles while showReport() swaps the card inside it.
  reportHolder_ = new QWidget;
  auto* holderColumn = new QVBoxLayout(reportHolder_);
  holderColumn->setContentsMargins(0, 0, 0, 0);

  QWidget* toggles = new QWidget;
  auto* toggleColumn = new QVBoxLayout(toggles);
  toggleColumn->setContentsMargins(0, 0, 0, 0);
  toggleColumn->setSpacing(4);
  auto addToggle = [&](const QString& title) {
    auto* toggle = new CheckboxRow(title);
    toggle->setFont(TYFont::system(12));
    toggle->setAccessibleName(title);
    toggleColumn->addWidget(toggle);
    connect(toggle, &QAbstractButton::toggled, this, [this] {
      // The setChecked(true) calls below emit toggled before stripButton_ is created, so the
      // handler relies on that member still being null then.
      if (stripButton_) refreshRunButton(stripButton_);
    });
    return toggle;
  };
  for (Field field : PdfCoreBridge::allMetadataFields()) {
    CheckboxRow* toggle = addToggle(L(fieldLabelKey(field)));
    toggle->setChecked(true);
    // The array is indexed by the enum's value. nothingChosen() dereferences every slot, so each
    // one must be filled here.
    fieldToggles_[size_t(field)] = toggle;
  }
  xmpToggle_ = addToggle(L("pdfInfo.xmp"));
  xmpToggle_->setChecked(true);
  authorsToggle_ = addToggle(L("pdfInfo.annotationAuthors"));

  stripButton_ = makeRunButton(L("pdfInfo.cta"), L("pdfInfo.stripping"), doc,
                               [this] { return nothingChosen(); });
  stripArea_ = formColumn({reportHolder_, new Divider, makeLegend(L("pdfInfo.stripLegend")),
                           toggles, stripButton_, makeHint(L("pdfInfo.stripHint"))});
  // Stays hidden until showReport() has a first report to put above the controls.
  stripArea_->setVisible(false);

  auto* banner = new ResultBanner;
  banner->follow(doc);
  auto* column = new QVBoxLayout(content());
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(formColumn({inspectButton_, stripArea_, banner}));

  connect(inspectButton_, &QAbstractButton::clicked, this, &PdfInfoForm::inspect);
  connect(stripButton_, &QAbstractButton::clicked, this, &PdfInfoForm::strip);
  connect(reader_, &ReportReaderBase::updated, this, &PdfInfoForm::showReport);
  // A read's end is heard after the model's status change that comes with it.
  if (doc)
    connect(doc, &DocumentModel::changed, this, &PdfInfoForm::refreshControls,
            Qt::QueuedConnection);
}

void PdfInfoForm::inspect() {
  if (!doc_ || !doc_->pdfDocument()) return;
  reader_->readNow();
  // Refreshes at once, so the button reflects a read that has just begun without waiting for the
  // model's next signal.
  refreshControls();
}

void PdfInfoForm::strip() {
  if (!doc_ || !doc_->pdfDocument() || nothingChosen()) return;
  // Always a list, also an empty one: no list would let the engine choose the fields.
  QList<Field> fields;
  for (Field field : PdfCoreBridge::allMetadataFields())
    if (fieldToggle(field)->isChecked()) fields.append(field);
  // The run may finish after the form is gone; the guarded pointer lets the callback notice that.
  QPointer<PdfInfoForm> self(this);
  doc_->runStripMetadata(fields, xmpToggle_->isChecked(), authorsToggle_->isChecked(),
                         [self](bool succeeded) {
                           // Reads again only after success, so the card shows the document as
                           // stripped; after a failure the earlier report stays.
                           if (self && succeeded) self->reader_->refresh();
                         });
}

// Serves as the strip button's predicate and as the guard in strip(). With only the annotation
// authors ticked it returns false, and the run goes ahead with an empty field list.
bool PdfInfoForm::nothingChosen() const {
  for (CheckboxRow* toggle : fieldToggles_)
    if (toggle->isChecked()) return false;
  return !xmpToggle_->isChecked() && !authorsToggle_->isChecked();
}

void PdfInfoForm::refreshControls() {
  refreshRunButton(inspectButton_);
  refreshRunButton(stripButton_);
}

void PdfInfoForm::showReport() {
  refreshControls();
  const std::optional<Report>& kept = reader_->report();
  // Without a report the previous card, if there is one, is left in place.
  if (!kept) return;
  const Report& report = *kept;

  auto* box = new FormCard({}, 6, 10);
  auto value = [&](const QString& label, const QString& text) {
    box->add(new ReportValueRow(label, text));
  };
  auto flag = [&](const QString& text, bool warning) {
    box->add(new ReportFlagRow(text,
                               warning ? ReportFlagRow::Kind::warning : ReportFlagRow::Kind::note));
  };
  value(L("pdfInfo.version"), report.version);
  // A protected file may keep its page tree where only the password reads it; the open
  // document was opened with it.
  int pages = int(report.pageCount);
  // Only a count of zero is replaced: an encrypted report with 0 pages takes the open document's
  // count, for example 12.
  if (report.encrypted && pages == 0 && doc_ && doc_->pdfDocument())
    pages = doc_->pdfDocument()->pageCount();
  value(L("pdfInfo.pages"), QString::number(pages));
  value(L("pdfInfo.fileSize"), byteCountText(report.fileSize));
  // Only the first page's size is shown, even when the report lists several.
  if (!report.pageSizes.isEmpty())
    value(L("pdfInfo.pageSize"), pageSizeLabel(report.pageSizes.first()));
  if (report.encrypted) flag(L("pdfInfo.encrypted"), false);
  if (report.formFieldCount >= 1)
    flag(L("pdfInfo.formFields", qlonglong(report.formFieldCount)), false);
  if (report.annotationCount >= 1)
    flag(L("pdfInfo.annotations", qlonglong(report.annotationCount)), false);
  // The number of attachments goes into the label and their names, joined by commas, into the
  // value.
  if (!report.attachments.isEmpty())
    value(L("pdfInfo.attachments", qlonglong(report.attachments.size())),
          report.attachments.join(QStringLiteral(", ")));
  if (report.hasXmpMetadata) flag(L("pdfInfo.xmp"), false);
  // Either sign alone raises the warning, and both together still give one row.
  if (report.hasJavaScript || report.hasOpenAction) flag(L("pdfInfo.activeContentWarning"), true);
  box->add(spacedDivider());

  const Report::Metadata& metadata = report.metadata;
  if (metadata.isEmpty()) {
    box->add(makeHint(L("pdfInfo.noMetadata")));
  } else {
    box->add(makeLegend(L("pdfInfo.metadataCaption")));
    // Absent and empty entries are both skipped, so no label stands without a value.
    auto row = [&](const char* key, const std::optional<QString>& text) {
      if (text && !text->isEmpty()) value(L(key), *text);
    };
    auto date = [](const std::optional<QString>& text) -> std::optional<QString> {
      if (!text) return std::nullopt;
      return dateText(*text);
    };
    row(LKey("pdfInfo.fieldTitle"), metadata.title);
    row(LKey("pdfInfo.fieldAuthor"), metadata.author);
    row(LKey("pdfInfo.fieldSubject"), metadata.subject);
    row(LKey("pdfInfo.fieldKeywords"), metadata.keywords);
    row(LKey("pdfInfo.fieldCreator"), metadata.creator);
    row(LKey("pdfInfo.fieldProducer"), metadata.producer);
    row(LKey("pdfInfo.fieldCreated"), date(metadata.creationDate));
    row(LKey("pdfInfo.fieldModified"), date(metadata.modificationDate));
  }

  // The new card is complete before the old one is deleted, which also takes the old one out of
  // the layout. On the first report the pointer has to be null, and the delete then does nothing.
  delete reportBox_;
  reportBox_ = box;
  reportHolder_->layout()->addWidget(box);
  stripArea_->setVisible(true);
}

}  // namespace tessary
