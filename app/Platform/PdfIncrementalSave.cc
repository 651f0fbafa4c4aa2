/*
 * Repairs, inside the byte buffer, the cross-reference stream object that the last "startxref"
 * points to. It locates the object's dictionary, its arrays and its data by plain text search, and
 * returns before any edit when a piece is absent or out of range. Only then does it insert the
 * closing "endobj", an entry for the object itself and the stream type, using the positions
 * measured beforehand, so the order of the edits matters.
 */
#include "Platform/PdfIncrementalSave.h"

#include <QList>
#include <QRegularExpression>

namespace tessary::platform {

namespace {

// Pieces that are not whole numbers are skipped, so "5120 %%EOF" gives just 5120.
QList<long long> integersIn(QByteArrayView text) {
  QList<long long> values;
  for (const QByteArray& part : text.toByteArray().simplified().split(' ')) {
    bool ok = false;
    long long value = part.toLongLong(&ok);
    if (ok) values.append(value);
  }
  return values;
}

// The array after `key` in the dictionary text, without its brackets; -1 when absent.
qsizetype arrayAfter(const QByteArray& bytes, qsizetype from, qsizetype to, const char* key,
                     qsizetype& close) {
  qsizetype at = bytes.indexOf(key, from);
  if (at < 0 || at >= to) return -1;
  qsizetype open = bytes.indexOf('[', at);
  close = bytes.indexOf(']', open);
  // With no '[' the second search starts from -1, which Qt counts from the end, so close alone
  // proves nothing and open is tested as well.
  return open >= 0 && close > open && close < to ? open + 1 : -1;
}

}  // namespace

void repairAppendedXrefStream(QByteArray& bytes, qsizetype appendedFrom) {
  qsizetype startxref = bytes.lastIndexOf("startxref");
  if (startxref < appendedFrom) return;
  long long offset = integersIn(QByteArrayView(bytes)
                                    .sliced(startxref + 9)
                                    .first(std::min<qsizetype>(24, bytes.size() - startxref - 9)))
                         .value(0, -1);
  // The stream must start in the appended part and before "startxref"; an unreadable number became
  // -1 and fails here for any appendedFrom from zero up.
  if (offset < appendedFrom || offset >= startxref) return;
  static const QRegularExpression header(QStringLiteral("^(\\d+) 0 obj\\s*<<"));
  auto match = header.match(QString::fromLatin1(bytes.mid(offset, 32)));
  if (!match.hasMatch()) return;
  long long number = match.captured(1).toLongLong();
  qsizetype dictionary = bytes.indexOf("<<", offset);
  qsizetype keyword = bytes.indexOf(">>stream", dictionary);
  if (keyword < 0) keyword = bytes.indexOf(">> stream", dictionary);
  if (keyword < 0 || keyword > startxref) return;
  qsizetype dataStart = bytes.indexOf('\n', keyword) + 1;
  qsizetype lengthAt = bytes.indexOf("/Length", dictionary);
  qsizetype wClose = 0, indexClose = 0;
  qsizetype wOpen = arrayAfter(bytes, dictionary, keyword, "/W", wClose);
  qsizetype indexOpen = arrayAfter(bytes, dictionary, keyword, "/Index", indexClose);
  qsizetype filter = bytes.indexOf("/Filter", dictionary);
  if (dataStart <= 0 || lengthAt < 0 || lengthAt > keyword || wOpen < 0 || indexOpen < 0 ||
      (filter >= 0 && filter < keyword))
    return;  // only the plain stream PDFium writes is understood here
  QList<long long> widths = integersIn(QByteArrayView(bytes).sliced(wOpen, wClose - wOpen));
  QList<long long> index =
      integersIn(QByteArrayView(bytes).sliced(indexOpen, indexClose - indexOpen));
  qsizetype lengthEnd = lengthAt + 7;
  while (lengthEnd < keyword && (bytes[lengthEnd] == ' ' || std::isdigit(uchar(bytes[lengthEnd]))))
    ++lengthEnd;
  long long length =
      integersIn(QByteArrayView(bytes).sliced(lengthAt + 7, lengthEnd - lengthAt - 7)).value(0, -1);
  if (widths.size() != 3 || length < 0 || dataStart + length > startxref) return;

  // From the end backwards, so that each change leaves the places found before it valid.
  QByteArrayView tail = QByteArrayView(bytes).first(startxref);
  // An object that already ends in "endobj" matches none of these endings and gets no second one.
  // The break also keeps tail from being read after the insert, which may move the buffer.
  for (const char* ending : {"endstream\r\n", "endstream\n", "endstream\r"})
    if (tail.endsWith(ending)) {
      bytes.insert(startxref, "endobj\r\n");
      break;
    }
  bool listed = false;
  // The index holds pairs of first number and count: 0 1 12 3 covers 0 and 12 to 14, so object 15
  // would be unlisted.
  for (qsizetype i = 0; i + 1 < index.size(); i += 2)
    listed |= number >= index[i] && number < index[i] + index[i + 1];
  if (!listed) {
    // Its own entry: in use (type 1), at its offset, generation 0.
    QByteArray entry;
    // Writes the highest byte first: 5120 in a width of 4 becomes 00 00 14 00.
    auto put = [&](long long value, long long width) {
      for (long long k = width - 1; k >= 0; --k) entry.append(char((value >> (8 * k)) & 0xFF));
    };
    put(1, widths[0]);
    put(offset, widths[1]);
    put(0, widths[2]);
    bytes.insert(dataStart + length, entry);
    // The length must count the new entry: widths 1 4 2 add 7 bytes, so 60 becomes 67.
    bytes.replace(lengthAt, lengthEnd - lengthAt,
                  "/Length " + QByteArray::number(length + entry.size()));
    bytes.insert(indexClose, " " + QByteArray::number(number) + " 1");
  }
  if (!QByteArrayView(bytes).sliced(dictionary, keyword - dictionary).contains("/XRef"))
    bytes.insert(dictionary + 2, "/Type/XRef");
}

}  // namespace tessary::platform
