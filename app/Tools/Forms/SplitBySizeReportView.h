// What a split by size came to: how many parts of how many pages, the limit, the pages that
// exceed it alone, and one row per part with its pages and size. The rows are a list view over
// a model, so a split into thousands of parts shows as quickly as one into three.
#pragma once

#include <QAbstractListModel>
#include <QLabel>
#include <QListView>

#include "PdfCoreBridge.h"
#include "Tools/FormPieces.h"

namespace tessary {

// The parts of a report, one row each: the row's label ("Pages 4–9"), its size text, and
// whether it exceeds the limit.
class SplitPartsModel : public QAbstractListModel {
  Q_OBJECT
 public:
  enum Role { sizeTextRole = Qt::UserRole + 1, oversizedRole };
  explicit SplitPartsModel(QList<PdfCoreBridge::SplitPart> parts, QObject* parent = nullptr);
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  static QString labelOf(const PdfCoreBridge::SplitPart& part);

 private:
  QList<PdfCoreBridge::SplitPart> parts_;
};

class SplitBySizeReportView : public FormCard {
  Q_OBJECT
 public:
  // At most this many rows show at once; the list scrolls through the others.
  static constexpr int visibleRows = 12;

  SplitBySizeReportView(const PdfCoreBridge::SplitBySizeReport& report, qint64 limitBytes,
                        QWidget* parent = nullptr);

  QLabel* summary() const { return summary_; }
  QLabel* limitLine() const { return limitLine_; }
  // Null when no page exceeds the limit alone.
  QLabel* oversizedWarning() const { return oversizedWarning_; }
  QLabel* oversizedHint() const { return oversizedHint_; }
  QListView* partList() const { return list_; }
  SplitPartsModel* parts() const { return model_; }

 private:
  QLabel* summary_;
  QLabel* limitLine_;
  QLabel* oversizedWarning_ = nullptr;
  QLabel* oversizedHint_ = nullptr;
  QListView* list_;
  SplitPartsModel* model_;
};

}  // namespace tessary
