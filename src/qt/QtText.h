#pragma once
// Text crosses between the core (UTF-8 bytes) and Qt (QString) only here.

#include <QString>
#include <string>
#include <string_view>

namespace kepqt {

inline QString ToQ(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string FromQ(const QString& s) { return s.toUtf8().toStdString(); }

}  // namespace kepqt
