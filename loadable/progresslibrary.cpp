// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadable/progresslibrary.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace lumo {

ProgressLibrary* loadProgressLibrary(const QString& folder, QString* why)
{
    // One library per process: once loaded it stays, as the windows' code
    // lives in it.
    static ProgressLibrary* loaded = nullptr;
    if (loaded)
        return loaded;
    auto fail = [why](const QString& reason) -> ProgressLibrary* {
        if (why)
            *why = reason;
        return nullptr;
    };
    // Only the file in the program's folder, by its full path: never one
    // that the library path or the current folder would offer in its place.
    const QString path = QDir(folder).absoluteFilePath(QLatin1String(ProgressLibraryFile));
    if (folder.isEmpty() || !QFileInfo(path).isFile())
        return fail(QStringLiteral("%1 is missing").arg(path));
    QLibrary library(path);
    // Every symbol at once: a library that does not fit this program fails
    // here, not in the middle of drawing a window.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library.load())
        return fail(library.errorString());
    auto* entry = reinterpret_cast<ProgressLibraryEntryFunction*>(library.resolve(ProgressLibraryEntry));
    if (!entry)
        return fail(QStringLiteral("%1 has no %2").arg(path, QLatin1String(ProgressLibraryEntry)));
    loaded = entry(ProgressLibrary::InterfaceVersion);
    if (!loaded)
        return fail(QStringLiteral("%1 is made for another version of Lumo").arg(path));
    return loaded;
}

} // namespace lumo
