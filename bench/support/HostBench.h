#pragma once
// What the benchmarks of the host share: the QApplication they run on (the
// template's notice that a build carries no commands silenced) and a folder
// of their own for the files they write, kept for the whole run.
//
//     quillo::bench::ensureHostApplication();
//     const QString file = quillo::bench::benchDir() + "/paper.docx";
#include "bench/support/OffscreenApplication.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QString>
#include <QTemporaryDir>

namespace quillo::bench {

inline void ensureHostApplication()
{
    if (QCoreApplication::instance())
        return;
    ensureApplication<QApplication>();
    QApplication::setQuitOnLastWindowClosed(false);
    // The template says on each run that this build carries no commands.
    QLoggingCategory::setFilterRules(QStringLiteral("quillo.template.warning=false"));
}

inline QString benchDir()
{
    static QTemporaryDir dir;
    return dir.path();
}

}  // namespace quillo::bench
