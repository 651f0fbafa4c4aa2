// The terminal fields of a document's interactive form.
#pragma once

#include <qpdf/QPDF.hh>
#include <string>
#include <vector>

namespace pdfcore::pdfutil {

struct FormField {
  std::string name;  // fully qualified: the partial names joined by "."
  QPDFObjectHandle field;
  std::string type;  // /FT, inherited; empty when none
  // The widget annotations: the kids without /T, or the field itself when it has no kids.
  std::vector<QPDFObjectHandle> widgets;
};

// Terminal fields in /Fields order, depth first. A field is walked once and only when
// reached by reference, at most 32 levels below /Fields; a field whose kids include
// fields (kids with /T) is not terminal.
std::vector<FormField> terminal_fields(QPDF& document);

}  // namespace pdfcore::pdfutil
