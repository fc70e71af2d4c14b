/*
 * Sets QT_NO_GLIB to 1 only when unset, keeping any existing value.
 */
#include "platform/event_dispatcher.h"

#include <QByteArray>
#include <QtGlobal>

namespace orvik {

void use_qt_event_dispatcher() {
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
}

} // namespace orvik
