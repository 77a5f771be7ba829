#include "host/app_library.h"

#include "platform/failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

QString appLibraryPath() {
#ifdef Q_OS_MACOS
    constexpr char fromProgram[] = "/../Frameworks/libApp.dylib";
#else
    constexpr char fromProgram[] = "/../lib/libApp.so";
#endif
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + fromProgram);
}

AppEntry loadAppEntry(const QString& path) {
    if (!QFile::exists(path))
        throw Failure{"The application library is missing: " + path, Failure::Kind::Unavailable};

    QLibrary library{path};
    // Never unloaded: Qt keeps pointers to its code (queued calls, meta types, resources) until the process ends.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    const auto entry = reinterpret_cast<AppEntry>(library.resolve(appEntryName));
    if (!entry)
        throw Failure{"The application library is damaged: " + library.errorString(), Failure::Kind::Platform};
    return entry;
}
