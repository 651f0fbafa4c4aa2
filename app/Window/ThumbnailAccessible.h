// The thumbnail list as assistive technologies see it: a list whose rows say their position and
// offer select and the moves.
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace tessary::thumbnails {

// The accessibility factory for the rail's list; nothing for other objects.
QAccessibleInterface* pageListFactory(const QString& key, QObject* object);

}  // namespace tessary::thumbnails
