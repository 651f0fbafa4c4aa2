/*
 * Shows a run's outcome as an icon beside wrapping text. A state comes in through setState, called
 * directly or from the followed document's changed signal; it is stored in state_ and handed to
 * present, which sets colour, text and visibility. Announcing happens in setState alone, so the
 * constructor, follow and a change of parent, which go to present directly, stay silent.
 */
#include "Tools/ResultBanner.h"

#include <QEvent>
#include <QHBoxLayout>

#include "Platform/Announcer.h"

namespace tessary {

// ---- ResultBanner ----

ResultBanner::ResultBanner(const ToolRunState& state, QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  symbol_ = new SymbolView(QStringLiteral("checkmark.circle.fill"), symbolPixels(12),
                           ColorToken::successFg, this);
  text_ = makeLabel(QString(), TYFont::system(12, QFont::Medium), ColorToken::successFg, this);
  text_->setWordWrap(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  row->addWidget(symbol_, 0, Qt::AlignTop);
  row->addWidget(text_, 1);
  state_ = state;
  present(state);
}

void ResultBanner::setState(const ToolRunState& state) {
  // The followed document's changed signal leads here whether or not its status differs, so an
  // equal state must stop before it is announced a second time.
  if (state_ == state) return;
  state_ = state;
  present(state);
  switch (state.kind()) {
    case ToolRunState::Kind::success:
      platform::Announcer::announce(state.text(), false);
      break;
    case ToolRunState::Kind::failure:
      platform::Announcer::announce(state.text(), true);
      break;
    case ToolRunState::Kind::idle:
    case ToolRunState::Kind::processing:
      break;
  }
}

void ResultBanner::follow(DocumentModel* doc) {
  // Before the first follow this handle is empty and the call does nothing; later it keeps an
  // earlier document from driving the banner.
  disconnect(followConnection_);
  followed_ = doc;
  // What the document shows now was there before the banner: it is not news.
  state_ = doc ? doc->statusMessage() : ToolRunState::idle();
  present(state_);
  if (doc) {
    followConnection_ = connect(doc, &DocumentModel::changed, this,
                                [this] { setState(followed_->statusMessage()); });
  }
}

void ResultBanner::present(const ToolRunState& state) {
  const bool success = state.kind() == ToolRunState::Kind::success;
  const bool failure = state.kind() == ToolRunState::Kind::failure;
  if (success || failure) {
    const ColorToken token = success ? ColorToken::successFg : ColorToken::dangerFg;
    symbol_->setSymbol(success ? QStringLiteral("checkmark.circle.fill")
                               : QStringLiteral("exclamationmark.triangle.fill"));
    symbol_->setTint(token);
    tintText(text_, token);
    text_->setText(state.text());
    text_->setVisible(!state.text().isEmpty());
  }
  // Idle and processing take no space. Showing a banner without a parent would make it a window:
  // one made before its form's layout is shown when it gets its parent.
  if (!(success || failure))
    hide();
  else if (parentWidget())
    show();
}

bool ResultBanner::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // Qt hides a widget when its parent changes, so the stored state is presented again once the
  // base class has handled the event.
  if (event->type() == QEvent::ParentChange) present(state_);
  return handled;
}

}  // namespace tessary
