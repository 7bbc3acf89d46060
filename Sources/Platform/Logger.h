#pragma once

#include <QLoggingCategory>

namespace Platform {

/// A handle on Qt's log. Messages take printf formats and are formatted only if their level is on.
/// Debug is off until it is enabled, as with QT_LOGGING_RULES="<category>.debug=true". What tells
/// one program's messages from another's is Qt's application name.
class Logger {
public:
    /// `category` must outlive the logger.
    explicit Logger(const char* category) : category_(category, QtInfoMsg) {}

    template <typename... Arguments>
    void debug(const char* format, Arguments... arguments) const {
        qCDebug(category_, format, arguments...);
    }

    template <typename... Arguments>
    void error(const char* format, Arguments... arguments) const {
        qCCritical(category_, format, arguments...);
    }

private:
    QLoggingCategory category_;
};

} // namespace Platform
