// The engine's JSON reports decoded into the bridge's records.
#include "PdfCoreBridge.h"
#include "PdfCoreBridgeCall.h"

namespace tessary {

using namespace bridge;

// ---- report decoding ----------------------------------------------------------------------------

std::optional<Bridge::PdfInfoReport> PdfCoreBridge::decodePdfInfo(QByteArrayView json) {
  // The lambda builds the record while the Fields objects keep the verdict on the JSON. Nothing in
  // it returns early, so a bad field does not stop the ones after it from being read.
  return decodeObject<PdfInfoReport>(json, [](Fields& f) {
    PdfInfoReport r;
    r.version = f.text("version");
    r.pageCount = f.count("pageCount");
    r.fileSize = f.integer("fileSize");
    r.encrypted = f.boolean("encrypted");
    r.hasXmpMetadata = f.boolean("hasXmpMetadata");
    r.formFieldCount = f.count("formFieldCount");
    r.hasJavaScript = f.boolean("hasJavaScript");
    r.hasOpenAction = f.boolean("hasOpenAction");
    r.annotationCount = f.count("annotationCount");
    for (const QJsonValue& item : f.array("pageSizes")) {
      // Each nested object gets its own reader but shares the outer verdict, so a bad page entry
      // counts against the whole report.
      Fields page(item, f.verdict());
      r.pageSizes.push_back({page.count("page"), page.number("width"), page.number("height"),
                             page.count("rotation")});
    }
    r.attachments = f.texts("attachments");
    // The metadata texts are read as optional ones, so a document without a title or author still
    // gives a report. The braces fill the record by position, and the reading order must follow
    // its declaration.
    Fields m(f.value("metadata"), f.verdict());
    r.metadata = {m.optionalText("title"),        m.optionalText("author"),
                  m.optionalText("subject"),      m.optionalText("keywords"),
                  m.optionalText("creator"),      m.optionalText("producer"),
                  m.optionalText("creationDate"), m.optionalText("modificationDate")};
    return r;
  });
}

std::optional<Bridge::ActiveContentReport> PdfCoreBridge::decodeActiveContent(QByteArrayView json) {
  return decodeObject<ActiveContentReport>(json, [](Fields& f) {
    // The counts are matched to the members by position and all have the same type. Two swapped
    // lines would compile and report, say, launch actions as submit actions. The total is read
    // from the report and not added up here.
    return ActiveContentReport{
        f.count("javaScript"),        f.count("openAction"), f.count("pageActions"),
        f.count("annotationActions"), f.count("launch"),     f.count("submit"),
        f.count("embeddedFiles"),     f.count("xfa"),        f.count("other"),
        f.count("executable"),        f.count("total")};
  });
}

std::optional<Bridge::AnnotationCounts> PdfCoreBridge::decodeAnnotationCounts(QByteArrayView json) {
  return decodeObject<AnnotationCounts>(json, [](Fields& f) {
    // The total comes from the engine as well and is not compared with the sum of the kinds.
    return AnnotationCounts{f.count("comments"), f.count("marks"),   f.count("stamps"),
                            f.count("links"),    f.count("widgets"), f.count("popups"),
                            f.count("other"),    f.count("total")};
  });
}

std::optional<Bridge::PageSizesReport> PdfCoreBridge::decodePageSizes(QByteArrayView json) {
  return decodeObject<PageSizesReport>(json, [](Fields& f) {
    PageSizesReport r;
    for (const QJsonValue& item : f.array("pages")) {
      Fields p(item, f.verdict());
      // The preset is the only optional value of a page, so a page size that matches no preset can
      // be reported without one.
      r.pages.push_back({p.count("page"), p.number("width"), p.number("height"),
                         p.count("rotation"), p.optionalText("preset"), p.boolean("landscape")});
    }
    r.mixed = f.boolean("mixed");
    return r;
  });
}

std::optional<Bridge::FlattenTargets> PdfCoreBridge::decodeFlattenTargets(QByteArrayView json) {
  return decodeObject<FlattenTargets>(json, [](Fields& f) {
    return FlattenTargets{f.count("formFields"), f.count("annotations"), f.boolean("xfa")};
  });
}

std::optional<Bridge::FlattenReport> PdfCoreBridge::decodeFlattenReport(QByteArrayView json) {
  return decodeObject<FlattenReport>(json, [](Fields& f) {
    // skippedFields is a list of texts between counts, so its length is the number of skipped
    // fields and needs no count of its own.
    return FlattenReport{f.count("formFields"), f.count("annotations"), f.texts("skippedFields"),
                         f.count("annotationsWithoutAppearance"), f.count("linksKept")};
  });
}

std::optional<Bridge::OverlayReport> PdfCoreBridge::decodeOverlayReport(QByteArrayView json) {
  return decodeObject<OverlayReport>(json, [](Fields& f) {
    return OverlayReport{f.count("basePageCount"), f.count("overlayPageCount"),
                         f.count("pagesOverlaid"), f.boolean("pageMismatch")};
  });
}

std::optional<Bridge::SplitBySizeReport> PdfCoreBridge::decodeSplitBySizeReport(
    QByteArrayView json) {
  return decodeObject<SplitBySizeReport>(json, [](Fields& f) {
    SplitBySizeReport r;
    r.totalPages = f.count("totalPages");
    r.partCount = f.count("partCount");
    for (const QJsonValue& item : f.array("oversizedPages")) {
      // The array holds bare numbers, but Fields reads values by key. Each number is wrapped in a
      // small object, so that 7 becomes {"n": 7} and goes through the same check as any other
      // count, under the shared verdict.
      QJsonObject holder{{"n", item}};
      Fields number(holder, f.verdict());
      r.oversizedPages.push_back(number.count("n"));
    }
    for (const QJsonValue& item : f.array("parts")) {
      Fields p(item, f.verdict());
      // The size of a part is read with integer and not with count, like the other byte sizes in
      // these reports. The part's own oversized flag is read independently of the oversizedPages
      // list above.
      r.parts.push_back(
          {p.count("start"), p.count("end"), p.integer("size"), p.boolean("oversized")});
    }
    return r;
  });
}

std::optional<Bridge::AddAttachmentsReport> PdfCoreBridge::decodeAddAttachmentsReport(
    QByteArrayView json) {
  return decodeObject<AddAttachmentsReport>(json, [](Fields& f) {
    // attached and kept are both lists of texts, so only their order here tells them apart.
    return AddAttachmentsReport{f.texts("attached"), f.texts("kept"), f.integer("addedBytes")};
  });
}

std::optional<Bridge::RemoveAttachmentsReport> PdfCoreBridge::decodeRemoveAttachmentsReport(
    QByteArrayView json) {
  return decodeObject<RemoveAttachmentsReport>(json, [](Fields& f) {
    // Three lists of the same type follow one another; removed, notFound and remaining must stay
    // in the order of the record's members.
    return RemoveAttachmentsReport{f.texts("removed"), f.texts("notFound"), f.texts("remaining"),
                                   f.integer("removedBytes"), f.boolean("changed")};
  });
}

std::optional<QList<Bridge::Attachment>> PdfCoreBridge::decodeAttachments(QByteArrayView json) {
  return decodeArray<Attachment>(json, [](Fields& f) {
    Attachment a;
    a.name = f.text("name");
    // Size, type and description may be missing from an attachment, while name and source are read
    // as required values.
    a.size = f.optionalInteger("size");
    a.mimeType = f.optionalText("mimeType");
    a.description = f.optionalText("description");
    QString source = f.text("source");
    // The comparison is exact, so "Names" with a capital would not match. An unknown source fails
    // the decoding instead of falling back to one of the two known kinds.
    if (source == u"names") {
      a.source = Attachment::Source::names;
    } else if (source == u"annotation") {
      a.source = Attachment::Source::annotation;
    } else {
      // This only records the failure; the lambda runs on and still returns a record, whose source
      // was never assigned from the JSON.
      f.fail();
    }
    // The condition tests whether a page is present and not its value, so page 0 is stored too.
    // Without one, a.page keeps its initial state. The cast narrows the 64-bit number to int.
    if (std::optional<qint64> page = f.optionalInteger("page")) a.page = static_cast<int>(*page);
    return a;
  });
}

std::optional<QList<Bridge::PagePreset>> PdfCoreBridge::decodePagePresets(QByteArrayView json) {
  // The top level of this report is an array, so the lambda runs for one preset at a time and
  // decodeArray collects the list.
  return decodeArray<PagePreset>(json, [](Fields& f) {
    return PagePreset{f.text("id"), f.number("width"), f.number("height")};
  });
}

}  // namespace tessary
