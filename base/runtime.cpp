// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/runtime.h"

#include <QStandardPaths>

namespace lumo {

QString Runtime::dataFolder() const
{
    return userDataFolder();
}

QString Runtime::userDataFolder()
{
    // The generic location honours XDG_DATA_HOME whatever the program's
    // own name is.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/lumo");
}

QString Runtime::saveFileName(QWidget*, const QString&, const QString&, const QString&)
{
    return QString();
}

QString programPath(const Runtime& rt, const QString& relative)
{
    return rt.programFolder() + QLatin1Char('/') + relative;
}

} // namespace lumo
