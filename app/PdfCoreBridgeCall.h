// What the engine bridge's wrappers share: the arguments of one engine call in the engine's
// byte conventions, and the strict reading of the JSON reports it returns. Only the bridge's
// own sources include it.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <cmath>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "PdfCoreBridge.h"

namespace tessary::bridge {

using Bridge = PdfCoreBridge;

// ---- arguments --------------------------------------------------------------

// Empty bytes go to the engine as (null, 0).
inline const uint8_t* dataOf(const EngineBytes& bytes) {
  return bytes.isEmpty() ? nullptr : bytes.data();
}

inline const uint32_t* pagesOf(const Bridge::Pages& pages) {
  return pages.isEmpty() ? nullptr : pages.constData();
}

// The UTF-8 texts of one call, alive until the call returns.
class CallTexts {
 public:
  struct Text {
    const uint8_t* data;
    size_t size;
  };

  Text add(const QString& text) {
    const QByteArray& utf8 = storage_.emplace_back(text.toUtf8());
    // Never null, not even when empty: list entries must point somewhere.
    return {reinterpret_cast<const uint8_t*>(utf8.constData()), static_cast<size_t>(utf8.size())};
  }

  // A NUL-terminated copy, for the entry points that take C strings.
  const char* cString(const QString& text) {
    return storage_.emplace_back(text.toUtf8()).constData();
  }

 private:
  std::deque<QByteArray> storage_;  // a deque never moves what it holds
};

struct Column {
  std::vector<const uint8_t*> pointers;
  std::vector<size_t> lengths;

  void add(const uint8_t* data, size_t size) {
    pointers.push_back(data);
    lengths.push_back(size);
  }
  void add(CallTexts::Text text) { add(text.data, text.size); }
  const uint8_t* const* data() const { return pointers.empty() ? nullptr : pointers.data(); }
  const size_t* sizes() const { return lengths.empty() ? nullptr : lengths.data(); }
  size_t count() const { return pointers.size(); }
};

inline Column documentsColumn(const QList<EngineBytes>& documents) {
  Column column;
  for (const EngineBytes& document : documents) column.add(dataOf(document), document.size());
  return column;
}

// The report out-parameter of one call, released however the call ends.
class ReportBuffer {
 public:
  ReportBuffer() = default;
  ReportBuffer(const ReportBuffer&) = delete;
  ReportBuffer& operator=(const ReportBuffer&) = delete;
  ~ReportBuffer() { pdfcore_buffer_free(buffer_); }

  PdfBuffer* out() { return &buffer_; }
  // The report's JSON; empty when the engine gave none.
  QByteArrayView json() const {
    if (buffer_.error_code != 0 || !buffer_.data || buffer_.len == 0) return {};
    return {reinterpret_cast<const char*>(buffer_.data), qsizetype(buffer_.len)};
  }

 private:
  PdfBuffer buffer_{nullptr, 0, 0, nullptr};
};

template <typename Report>
std::optional<Report> decodeIfPresent(QByteArrayView json,
                                      std::optional<Report> (*decode)(QByteArrayView)) {
  if (json.isEmpty()) return std::nullopt;
  return decode(json);
}

template <typename Report>
Report decodeOrThrow(const EngineBytes& json, std::optional<Report> (*decode)(QByteArrayView),
                     const char* what) {
  std::optional<Report> report = decode(json.view());
  if (!report) throw ReportDecodeError(std::string("undecodable engine report: ") + what);
  return *std::move(report);
}

// ---- JSON reading -------------------------------------------------------------

// Reads the fields of one JSON object strictly: a missing or mistyped field marks the
// whole record as undecodable, as a typed decoder would.
class Fields {
 public:
  explicit Fields(const QJsonValue& value, bool& ok) : ok_(ok) {
    if (!value.isObject()) ok_ = false;
    object_ = value.toObject();
  }

  qint64 integer(const char* key) { return integerOf(object_.value(QLatin1String(key))); }
  int count(const char* key) {
    qint64 value = integer(key);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
      ok_ = false;
      return 0;
    }
    return static_cast<int>(value);
  }
  double number(const char* key) {
    QJsonValue value = object_.value(QLatin1String(key));
    if (!value.isDouble()) ok_ = false;
    return value.toDouble();
  }
  bool boolean(const char* key) {
    QJsonValue value = object_.value(QLatin1String(key));
    if (!value.isBool()) ok_ = false;
    return value.toBool();
  }
  QString text(const char* key) {
    QJsonValue value = object_.value(QLatin1String(key));
    if (!value.isString()) ok_ = false;
    return value.toString();
  }
  std::optional<QString> optionalText(const char* key) {
    QJsonValue value = object_.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) return std::nullopt;
    if (!value.isString()) ok_ = false;
    return value.toString();
  }
  std::optional<qint64> optionalInteger(const char* key) {
    QJsonValue value = object_.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) return std::nullopt;
    return integerOf(value);
  }
  QStringList texts(const char* key) {
    QStringList list;
    for (const QJsonValue& item : array(key)) {
      if (!item.isString()) ok_ = false;
      list.push_back(item.toString());
    }
    return list;
  }
  QJsonArray array(const char* key) {
    QJsonValue value = object_.value(QLatin1String(key));
    if (!value.isArray()) ok_ = false;
    return value.toArray();
  }
  QJsonValue value(const char* key) const { return object_.value(QLatin1String(key)); }
  // Nested records share the verdict of the record that holds them.
  bool& verdict() { return ok_; }
  void fail() { ok_ = false; }

 private:
  qint64 integerOf(const QJsonValue& value) {
    double number = value.toDouble(std::nan(""));
    // 2^53: beyond it a JSON number no longer holds every integer.
    if (!value.isDouble() || std::trunc(number) != number ||
        std::fabs(number) > 9007199254740992.0) {
      ok_ = false;
      return 0;
    }
    return static_cast<qint64>(number);
  }

  bool& ok_;
  QJsonObject object_;
};

inline std::optional<QJsonValue> parse(QByteArrayView json) {
  QJsonParseError error{};
  QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &error);
  if (error.error != QJsonParseError::NoError) return std::nullopt;
  if (document.isObject()) return QJsonValue(document.object());
  return QJsonValue(document.array());
}

template <typename Record, typename Read>
std::optional<Record> decodeObject(QByteArrayView json, Read read) {
  std::optional<QJsonValue> root = parse(json);
  if (!root) return std::nullopt;
  bool ok = true;
  Fields fields(*root, ok);
  Record record = read(fields);
  if (!ok) return std::nullopt;
  return record;
}

template <typename Record, typename Read>
std::optional<QList<Record>> decodeArray(QByteArrayView json, Read read) {
  std::optional<QJsonValue> root = parse(json);
  if (!root || !root->isArray()) return std::nullopt;
  bool ok = true;
  QList<Record> records;
  for (const QJsonValue& item : root->toArray()) {
    Fields fields(item, ok);
    records.push_back(read(fields));
  }
  if (!ok) return std::nullopt;
  return records;
}

}  // namespace tessary::bridge
