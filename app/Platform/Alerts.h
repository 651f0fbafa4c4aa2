// Modal questions: a message, an optional text field and a row of buttons, the first the
// affirmative answer. The application is brought to the front before one runs. Tests answer
// them with a script instead of a window.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tessary::platform {

struct AlertField {
  bool secure = false;  // masked, for passwords
  QSize size{240, 24};
  QString placeholder;
  QString initialText;
  bool centred = false;
  // The default button waits until something is typed.
  bool requiresText = false;
};

struct Alert {
  enum class Style { informational, warning };
  Style style = Style::informational;
  QString message;
  QString informativeText;
  QStringList buttons;  // first: the affirmative button
  // The button Return chooses. A question whose affirmative answer destroys (deleting) makes
  // Cancel the default, which also takes the focus, so that neither Return nor Space destroys.
  int defaultButton = 0;
  int escapeButton = -1;  // the button Escape chooses; -1: the last one
  int ctrlDButton = -1;   // the button Ctrl+D chooses, when any
  std::optional<AlertField> field;
};

struct AlertAnswer {
  int button = -1;  // index into Alert::buttons; -1 when closed otherwise
  QString text;     // the field's text, exactly as typed
};

class Alerts {
 public:
  static AlertAnswer run(const Alert& alert);

  // Tests: every alert goes to `script` instead of the screen while it is set.
  using Script = std::function<AlertAnswer(const Alert&)>;
  static void setScript(Script script);
  static bool hasScript();
};

}  // namespace tessary::platform
