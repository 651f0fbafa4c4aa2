#include <gtest/gtest.h>
#include <tessary/pdfium.h>

#include <chrono>
#include <future>
#include <thread>

#include "platform_support.h"
#include "support/pdf_builder.h"

using tessary::platform::PdfAction;
using tessary::platform::PdfAnnotation;
using tessary::platform::PdfOutlineItem;
using namespace platform_test;

namespace {

// Two pages; an outline of a chapter (open, with a section) and a web address; a link to the
// second page and one to the web; an embedded file.
std::string outlinedDocument(const std::string& lastItemNext = "") {
  return fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R /Outlines 5 0 R /Names << /EmbeddedFiles << /Names "
      "[(notes.txt) 9 0 R] >> >> >>",
      "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Annots [11 0 R 12 0 R] >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] >>",
      "<< /Type /Outlines /First 6 0 R /Last 8 0 R /Count 3 >>",
      "<< /Title (Chapter \\374ber) /Parent 5 0 R /Next 8 0 R /First 7 0 R /Last 7 0 R /Count 1 "
      "/Dest [4 0 R /XYZ 10 350 0] >>",
      "<< /Title (Section) /Parent 6 0 R /Dest [3 0 R /Fit] >>",
      "<< /Title (Web) /Parent 5 0 R /Prev 6 0 R /A << /S /URI /URI (https://example.org/a) >> " +
          lastItemNext + " >>",
      "<< /Type /Filespec /F (notes.txt) /UF (notes.txt) /EF << /F 10 0 R >> >>",
      fixture::stream("/Type /EmbeddedFile", "remember the milk"),
      "<< /Type /Annot /Subtype /Link /Rect [10 10 60 40] /Border [0 0 0] /A << /S /GoTo /D [4 "
      "0 R /XYZ 0 200 0] >> >>",
      "<< /Type /Annot /Subtype /Link /Rect [100 10 160 40] /Border [0 0 0] /A << /S /URI /URI "
      "(https://example.org/b) >> >>",
  });
}

}  // namespace

TEST(PdfOutlineTest, TreeWithDestinationsAndActions) {
  auto document = open(outlinedDocument());
  ASSERT_TRUE(document);
  const QList<PdfOutlineItem>& outline = document->outline();
  ASSERT_EQ(outline.size(), 2);
  EXPECT_EQ(outline[0].label, u"Chapter über"_qs);
  EXPECT_TRUE(outline[0].isOpen);
  ASSERT_TRUE(outline[0].destination);
  EXPECT_EQ(outline[0].destination->pageIndex, 1);
  ASSERT_TRUE(outline[0].destination->point);
  EXPECT_EQ(*outline[0].destination->point, QPointF(10, 350));
  EXPECT_EQ(outline[0].action.kind, PdfAction::Kind::goTo);
  ASSERT_EQ(outline[0].children.size(), 1);
  EXPECT_EQ(outline[0].children[0].label, "Section");
  EXPECT_EQ(outline[0].children[0].destination->pageIndex, 0);
  EXPECT_FALSE(outline[0].children[0].destination->point);
  EXPECT_EQ(outline[1].label, "Web");
  EXPECT_FALSE(outline[1].destination);
  EXPECT_EQ(outline[1].action.kind, PdfAction::Kind::uri);
  EXPECT_EQ(outline[1].action.url, QUrl("https://example.org/a"));
}

TEST(PdfOutlineTest, LoopingOutlineEnds) {
  // The last item leads back to the first.
  auto document = open(outlinedDocument("/Next 6 0 R"));
  ASSERT_TRUE(document);
  EXPECT_EQ(document->outline().size(), 2);
}

TEST(PdfOutlineTest, LinksLeadToPagesAndAddresses) {
  auto document = open(outlinedDocument());
  auto page = document->page(0);
  PdfAction toPage = page->linkAt(QPointF(20, 20));
  EXPECT_EQ(toPage.kind, PdfAction::Kind::goTo);
  ASSERT_TRUE(toPage.destination);
  EXPECT_EQ(toPage.destination->pageIndex, 1);
  PdfAction toWeb = page->linkAt(QPointF(120, 20));
  EXPECT_EQ(toWeb.kind, PdfAction::Kind::uri);
  EXPECT_EQ(toWeb.url, QUrl("https://example.org/b"));
  EXPECT_EQ(page->linkAt(QPointF(200, 200)).kind, PdfAction::Kind::none);

  auto links = page->annotations();
  ASSERT_EQ(links.size(), 2);
  EXPECT_EQ(links[0]->kind(), PdfAnnotation::Kind::link);
  EXPECT_EQ(links[0]->type(), "Link");
  EXPECT_EQ(links[0]->action().destination->pageIndex, 1);
  EXPECT_EQ(links[1]->action().url, QUrl("https://example.org/b"));
  EXPECT_EQ(page->annotationAt(QPointF(120, 20)), links[1]);
}

// Editing and saving keeps what the document carries besides its pages.
TEST(PdfOutlineTest, OutlineAndEmbeddedFileSurviveSaving) {
  auto document = open(outlinedDocument());
  auto note = PdfAnnotation::create(PdfAnnotation::Kind::text, QRectF(200, 300, 24, 24));
  note->setColor(Qt::red);
  document->page(1)->addAnnotation(note);
  document->removePage(0);
  auto saved = document->dataRepresentation();
  ASSERT_TRUE(saved);
  std::string bytes = bytesOf(*saved);
  EXPECT_EQ(runOn(bytes, "qpdf", {"--check", "%1"}).exitCode, 0);
  ToolRun attachments = runOn(bytes, "qpdf", {"--list-attachments", "%1"});
  EXPECT_TRUE(attachments.output.contains("notes.txt")) << attachments.output.toStdString();
  ToolRun content = runOn(bytes, "qpdf", {"--show-attachment=notes.txt", "%1"});
  EXPECT_EQ(content.output, "remember the milk");
  auto reopened = open(bytes);
  ASSERT_EQ(reopened->outline().size(), 2);
  EXPECT_EQ(reopened->outline()[0].destination->pageIndex, 0);  // the chapter's page moved up
  EXPECT_EQ(reopened->page(0)->annotations().size(), 1);
}

// Links are read once per page, so a pointer moving over a page does not wait for PDFium (busy
// drawing another page); they follow the edits and removals that change them.
TEST(PdfOutlineTest, LinksAnswerWhilePdfiumIsBusyAndFollowChanges) {
  auto document = open(outlinedDocument());
  ASSERT_TRUE(document);
  auto page = document->page(0);
  EXPECT_EQ(page->linkAt(QPointF(20, 20)).destination->pageIndex, 1);

  const tessary::pdfium::Api& api = *tessary::pdfium::bind(tessary::pdfium::default_path()).api;
  std::promise<void> release;
  std::promise<void> held;
  std::thread busy([&] {
    tessary::pdfium::Lock lock(api);
    held.set_value();
    release.get_future().wait();
  });
  held.get_future().wait();
  auto lookup = std::async(std::launch::async, [&] { return page->linkAt(QPointF(120, 20)); });
  const bool answered = lookup.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
  release.set_value();
  busy.join();
  EXPECT_TRUE(answered);
  EXPECT_EQ(lookup.get().url, QUrl("https://example.org/b"));

  document->removePage(1);  // the page the first link leads to
  PdfAction orphan = page->linkAt(QPointF(20, 20));
  EXPECT_EQ(orphan.kind, PdfAction::Kind::goTo);
  EXPECT_FALSE(orphan.destination);
  page->removeAnnotation(page->annotations().last());
  EXPECT_EQ(page->linkAt(QPointF(120, 20)).kind, PdfAction::Kind::none);
  auto removed = document->page(0);
  document->removePage(0);
  EXPECT_EQ(removed->linkAt(QPointF(20, 20)).kind, PdfAction::Kind::none);
}
