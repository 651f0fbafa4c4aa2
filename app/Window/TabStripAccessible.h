// The tab row as assistive technologies see it: a list of tabs that say their title and state
// and offer select, close and move to a new window.
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace tessary::tabs {

// The accessibility factory for the tab row; nothing for other objects.
QAccessibleInterface* tabRowFactory(const QString& key, QObject* object);

}  // namespace tessary::tabs
