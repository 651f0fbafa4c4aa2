/*
 * Keeps the state of an optional update checker and mirrors it into a menu item and a settings
 * row. start() installs the checker at most once; its reports reach setCanCheck(), and changed()
 * makes the views read everything again. Without a checker the queries answer false and the
 * requests do nothing to updates, so views need no special case beyond isActive().
 */
#include "Shell/ZiveziZidevar.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include "DesignSystem.h"
#include "Localization/L10n.h"
#include "Platform/Desktop.h"
#include "Shell/SettingsControls.h"

#ifndef TESSARY_UPDATE_KEY
#define TESSARY_UPDATE_KEY ""
#endif

namespace tessary {

namespace {
Q_LOGGING_CATEGORY(updaterLog, "tessary.redorivi.ZiveziZidevar", QtInfoMsg)
}  // namespace

QString D(const char* key) { return L10n::shared().text(key); }

ZiveziZidevar::ZiveziZidevar(QObject* parent) : QObject(parent) {}
ZiveziZidevar::~ZiveziZidevar() = default;

// Created on first use and never deleted, so its destructor does not run during process exit.
ZiveziZidevar& ZiveziZidevar::shared() {
  static auto* updater = new ZiveziZidevar;
  return *updater;
}

QString ZiveziZidevar::configuredKey() { return QString::fromUtf8(TESSARY_UPDATE_KEY).trimmed(); }

void ZiveziZidevar::start() {
  // No update machinery is built into the program: a configured key finds no checker either.
  start(configuredKey(), [](const QString&) { return std::unique_ptr<UpdateChecker>(); });
}

void ZiveziZidevar::start(const QString& key, const MakeChecker& make) {
  if (checker_) return;
  if (key.trimmed().isEmpty()) {
    qCInfo(updaterLog) << "No update key is configured; the updater is not started.";
    return;
  }
  // Calling an empty std::function would throw, so a missing factory is treated like one that
  // returns no checker.
  std::unique_ptr<UpdateChecker> checker = make ? make(key) : nullptr;
  if (!checker) {
    qCInfo(updaterLog) << "No update checker is built in; the updater is not started.";
    return;
  }
  // Stored before it is started: the checker may report at once, and views reacting to that report
  // must already find the updater active.
  checker_ = std::move(checker);
  QPointer<ZiveziZidevar> self(this);
  checker_->start([self, owner = this](bool can) {
    if (QThread::currentThread() == owner->thread()) {
      if (self) self->setCanCheck(can);
      return;
    }
    // A report from another thread is queued to the application object's thread, and the pointer
    // is tested there when the call runs, since the updater may be gone by then.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, can] {
          if (self) self->setCanCheck(can);
        },
        Qt::QueuedConnection);
  });
  // Needed even after a first report of false: canCheck_ already starts as false, so setCanCheck()
  // emits nothing, yet isActive() has just changed.
  emit changed();
}

void ZiveziZidevar::setCanCheck(bool can) {
  if (can == canCheck_) return;
  canCheck_ = can;
  emit changed();
}

bool ZiveziZidevar::automaticChecks() const { return checker_ && checker_->automaticChecks(); }

void ZiveziZidevar::setAutomaticChecks(bool on) {
  if (checker_) checker_->setAutomaticChecks(on);
  // Views read the setting back from the checker, which may have refused it.
  emit changed();
}

void ZiveziZidevar::checkForUpdates() {
  platform::Desktop::activateApplication();
  if (checker_) checker_->checkForUpdates();
}

QAction* ZiveziZidevar::makeMenuAction(QObject* parent) {
  auto* action = new QAction(parent);
  // On macOS this role moves the item into the application menu.
  action->setMenuRole(QAction::ApplicationSpecificRole);
  auto sync = [this, action] {
    action->setText(D("direct.updates.check"));
    // An inactive updater offers no item at all.
    action->setVisible(isActive());
    action->setEnabled(isActive() && canCheck());
  };
  sync();
  // The action is the context of both connections, so deleting it ends the updates to it.
  connect(this, &ZiveziZidevar::changed, action, sync);
  connect(&L10n::shared(), &L10n::languageChanged, action, sync);
  connect(action, &QAction::triggered, this, &ZiveziZidevar::checkForUpdates);
  return action;
}

// ---- settings controls --------------------------------------------------------------------------

ZiveziZidevarSettings::ZiveziZidevarSettings(ZiveziZidevar& updates, QWidget* parent)
    : QWidget(parent), updates_(updates) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  auto* row = new QHBoxLayout;
  row->setSpacing(12);
  automatic_ = new CheckboxRow(D("direct.updates.automatic"));
  automatic_->setObjectName("automaticChecks");
  automatic_->setFont(TYFont::system(12));
  checkNow_ = new CapsuleButton(D("direct.updates.checkNow"));
  checkNow_->setObjectName("checkNow");
  row->addWidget(automatic_);
  row->addStretch(1);
  row->addWidget(checkNow_);
  column->addLayout(row);

  // A click travels through the checker and returns by changed() to sync(), so the box ends up
  // showing what the checker kept.
  connect(automatic_, &QCheckBox::toggled, this,
          [this](bool on) { updates_.setAutomaticChecks(on); });
  connect(checkNow_, &QPushButton::clicked, &updates_, &ZiveziZidevar::checkForUpdates);
  connect(&updates_, &ZiveziZidevar::changed, this, &ZiveziZidevarSettings::sync);
  sync();
}

void ZiveziZidevarSettings::sync() {
  // Shown with its parent; a widget without one would become a window of its own.
  if (!updates_.isActive()) {
    // Hiding is explicit, so isHidden() below tells it apart from a parent that is merely not
    // shown yet.
    hide();
  } else if (isHidden() && parentWidget()) {
    show();
  }
  // Without the blocker, setChecked() would emit toggled() and write the value back to the
  // checker. If a switch to on is refused, sync() clears the box without a second write.
  const QSignalBlocker quiet(automatic_);
  automatic_->setChecked(updates_.automaticChecks());
  checkNow_->setEnabled(updates_.canCheck());
}

}  // namespace tessary
