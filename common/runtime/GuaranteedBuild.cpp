#include "common/runtime/GuaranteedBuild.h"

#include "common/errortrap/rirProtector.h"
#include "common/runtime/GetSpecialFolder.h"
#include "platform/automation/ObjectFactory.h"

#include <QFileInfo>

namespace quillo {

namespace {
const Module kModule("ObjectFactory");
}

QString libraryInstallPath(LibraryContext& ctx, const QString& subDir, const QString& projectName)
{
    return fGetSpecialFolder(ctx, CSIDL_PROGRAM_FILES) + QStringLiteral("Vendrake/") + subDir + QLatin1Char('/') +
           projectName;
}

ObjectPtr GuaranteedBuild(LibraryContext& ctx, const QString& subDir, const QString& projectName)
{
    Frame f(ctx, kModule, "GuaranteedBuild", {{"subDir", subDir}, {"projectName", projectName}});
    const QString progId = projectName + QStringLiteral(".Main2");
    QString path;
    ObjectPtr result;
    f.locals({{"progId", progId}, {"path", path}});

    resumeNext([&] { result = ObjectFactory::instance().create(progId); });
    if (result)
        return result;

    path = libraryInstallPath(ctx, subDir, projectName);
    RegisterServer(ctx, path);
    f.run([&] {
        result = ObjectFactory::instance().create(progId);
        if (!result)
            throw Error::cannotCreateObject(progId);
    });
    return result;
}

bool RegisterServer(LibraryContext& ctx, const QString& path)
{
    Frame f(ctx, kModule, "RegisterServer", {{"path", path}});
    // A failure anywhere only makes the result false.
    bool registered = false;
    resumeNext([&] { registered = ObjectFactory::instance().registerLibrary(QFileInfo(path).completeBaseName()); });
    return registered;
}

}  // namespace quillo
