// Mending what PDFium writes when it appends changes to a document.
#pragma once

#include <QByteArray>

namespace tessary::platform {

// PDFium appends a cross-reference stream that lacks its /Type /XRef, its own entry and the
// "endobj" that closes it, which strict readers refuse or warn about. Puts them back. Only the
// appended stream object is touched, after the offset that "startxref" gives, so no offset of
// the file moves; bytes of any other shape are left as they are.
void repairAppendedXrefStream(QByteArray& bytes, qsizetype appendedFrom);

}  // namespace tessary::platform
