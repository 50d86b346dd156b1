// The project's layers, held by its includes: every `#include "…"` of a
// source file may point only along an arrow the table below allows. From the
// bottom: the platform (the stand-ins for Word and Windows), the common
// run-time modules, the services, the Word and form helpers, the libraries,
// and the program on top. A new library adds one row.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QStringList kBelowLibraries{"helpers/", "services/", "common/", "platform/"};

struct LayerRow {
    QString folder;          // the including file's folder
    QStringList mayInclude;  // folders it may include from, besides its own library
};

const std::vector<LayerRow>& layerTable()
{
    static const std::vector<LayerRow> table{
        {"platform/", {"platform/"}},
        {"common/", {"common/", "platform/"}},
        {"services/", {"services/", "common/", "platform/"}},
        {"helpers/", kBelowLibraries},
        {"errors/", kBelowLibraries},
        {"addin/", kBelowLibraries},
        // The style interface and the styles reach the reference and template
        // libraries through their interfaces.
        {"styles/interface/", QStringList{"references/interfaces/"} + kBelowLibraries},
        // The paper library's parts call each other, the glue's product
        // information and implementors, and the styles through their
        // interface.
        {"paper/", QStringList{"paper/", "addin/", "styles/interface/"} + kBelowLibraries},
        // A style library fills the paper builder's skeletons and pages
        // through the style interface.
        {"styles/", QStringList{"styles/interface/", "references/interfaces/"} + kBelowLibraries},
        // The reference library; other libraries call it through references/interfaces/.
        // It reads the glue's product information and implements its entry interface,
        // and its database adapter holds the local database.
        {"references/", QStringList{"addin/", "references/database/"} + kBelowLibraries},
        // The local database, also linked into the synchroniser program, which has
        // no reference library and no document window: so not the Word helpers.
        {"references/database/", {"references/interfaces/", "services/", "common/", "platform/"}},
        // The synchroniser program: the local database, the error-report
        // library and what lies below, nothing of the reference library or
        // the document window.
        {"references/synchronizer/",
         {"references/database/", "references/interfaces/", "errors/", "services/", "common/", "platform/"}},
        {"typing/keyvant/", QStringList{"typing/interfaces/"} + kBelowLibraries},
        {"typing/interfaces/", kBelowLibraries},
        // The hover display reaches the typing assistant and the reference
        // library through their interfaces alone.
        {"typing/xray/", QStringList{"typing/interfaces/", "references/interfaces/"} + kBelowLibraries},
        // The search library reaches the reference library through its interfaces.
        {"search/", QStringList{"search/", "references/interfaces/"} + kBelowLibraries},
        // The catalogue search worker sees the search library only through its interfaces.
        {"search/worker/", QStringList{"search/interfaces/"} + kBelowLibraries},
        // The toolbar library reads the glue's product information.
        {"toolbar/", QStringList{"toolbar/", "addin/"} + kBelowLibraries},
        // The ribbon handler meets the toolbar library only through its
        // interfaces, and the host's ribbon through platform/host/Ribbon.h.
        {"toolbar/ribbon/", QStringList{"toolbar/interfaces/"} + kBelowLibraries},
        {"app/", {""}},
        {"tests/", {""}},
        {"bench/", {""}},
        {"fuzz/", {""}},
    };
    return table;
}

// The library a file belongs to: its first two folders for the groups of
// libraries, references/database/ and references/synchronizer/ on their own,
// its first folder otherwise.
QString libraryOf(const QString& path)
{
    static const QStringList grouped{"platform", "common", "services", "helpers", "paper", "styles", "typing",
                                     "toolbar", "search"};
    static const QString database = QStringLiteral("references/database/");
    static const QString synchronizer = QStringLiteral("references/synchronizer/");
    if (path.startsWith(database))
        return database;
    if (path.startsWith(synchronizer))
        return synchronizer;
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() > 2 && grouped.contains(parts.at(0)))
        return parts.at(0) + QLatin1Char('/') + parts.at(1) + QLatin1Char('/');
    return parts.at(0) + QLatin1Char('/');
}

const LayerRow* rowOf(const QString& path)
{
    const LayerRow* best = nullptr;
    for (const LayerRow& row : layerTable())
        if (path.startsWith(row.folder) && (!best || row.folder.size() > best->folder.size()))
            best = &row;
    return best;
}

bool isProjectPath(const QString& include)
{
    const QString top = include.section(QLatin1Char('/'), 0, 0) + QLatin1Char('/');
    for (const LayerRow& row : layerTable())
        if (row.folder.startsWith(top))
            return true;
    return false;
}

// The arrows of one file's text that the table does not allow, as
// "from -> to" lines.
QStringList wrongArrows(const QString& path, const QString& text)
{
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"),
                                            QRegularExpression::MultilineOption);
    QStringList wrong;
    const LayerRow* row = rowOf(path);
    if (!row)
        return {path + QStringLiteral(": no row of the layer table holds its folder")};
    for (auto it = include.globalMatch(text); it.hasNext();) {
        const QString target = it.next().captured(1);
        if (!isProjectPath(target) || libraryOf(target) == libraryOf(path))
            continue;
        bool allowed = false;
        for (const QString& folder : row->mayInclude)
            allowed = allowed || target.startsWith(folder);
        if (!allowed)
            wrong.append(path + QStringLiteral(" -> ") + target);
    }
    return wrong;
}

TEST(Layers, EveryIncludeFollowsAnAllowedArrow)
{
    const QString root = QStringLiteral(QUILLO_SOURCE_DIR);
    QStringList wrong;
    int files = 0;
    // Every source folder of the project, build folders left out.
    const QDir rootDir(root);
    for (const QString& top : rootDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (rootDir.exists(top + QStringLiteral("/CMakeCache.txt")))
            continue;
        QDirIterator it(root + QLatin1Char('/') + top, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile in(file);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << qPrintable(file);
            wrong += wrongArrows(file.mid(root.size() + 1), QString::fromUtf8(in.readAll()));
            ++files;
        }
    }
    EXPECT_GT(files, 300);
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(QLatin1Char('\n')));
}

TEST(Layers, AnIncludeAgainstTheArrowsIsReported)
{
    struct Case {
        const char* path;
        const char* include;
        bool allowed;
    };
    const Case cases[] = {
        {"platform/host/Ribbon.cpp", "paper/main/Main2.h", false},
        {"platform/host/Ribbon.cpp", "common/runtime/LoadImageFromResource.h", false},
        {"common/runtime/X.cpp", "services/http/IHttp.h", false},
        {"services/http/Main2.cpp", "helpers/word/CommonConstants.h", false},
        {"paper/main/Main2.cpp", "styles/turabian/Library.h", false},
        {"styles/turabian/X.cpp", "paper/main/Main2.h", false},
        {"styles/turabian/X.cpp", "paper/builder/KwPPage.h", false},
        {"styles/interface/X.h", "paper/builder/KwPPage.h", false},
        {"errors/X.cpp", "paper/params/PaperParams.h", false},
        {"search/pipeline/X.cpp", "references/controller/KwRefController.h", false},
        {"search/pipeline/X.cpp", "references/interfaces/ISearchControllerProxy.h", true},
        {"search/worker/zoom/X.cpp", "search/pipeline/SearchWorker.h", false},
        {"search/worker/X.cpp", "search/sources/SearchParameters.h", false},
        {"search/worker/X.cpp", "search/interfaces/IQuilloHuntWorker.h", true},
        {"search/worker/X.cpp", "search/worker/zoom/ZoomQuery.h", true},
        {"search/pipeline/X.cpp", "search/sources/SearchParameters.h", true},
        {"references/database/X.cpp", "references/Library.h", false},
        {"references/synchronizer/X.cpp", "references/controller/KwRefController.h", false},
        {"references/synchronizer/X.cpp", "helpers/word/CommonPropertyFunctions.h", false},
        {"references/synchronizer/X.cpp", "references/database/SerializerKwDb.h", true},
        {"references/synchronizer/X.cpp", "errors/Library.h", true},
        {"platform/host/Ribbon.cpp", "platform/graphics/Picture.h", true},
        {"services/http/Main2.cpp", "services/string/KwString.h", true},
        {"paper/forms/X.cpp", "styles/interface/Encodings.h", true},
        {"styles/turabian/X.cpp", "styles/turabian/Y.h", true},
        {"app/Startup.cpp", "paper/main/Library.h", true},
        {"platform/host/X.cpp", "ui_X.h", true},
        {"typing/keyvant/dictionary/X.cpp", "typing/keyvant/Library.h", true},
        {"typing/keyvant/dictionary/X.cpp", "helpers/word/CommonWordWindowFunctions.h", true},
        {"typing/keyvant/X.cpp", "references/Main2.h", false},
        {"helpers/word/X.cpp", "typing/keyvant/dictionary/DictionaryModel.h", false},
    };
    for (const Case& c : cases) {
        const QString text = QStringLiteral("#include \"%1\"\n").arg(QLatin1String(c.include));
        EXPECT_EQ(wrongArrows(QLatin1String(c.path), text).isEmpty(), c.allowed) << c.path << " -> " << c.include;
    }
    EXPECT_EQ(wrongArrows(QStringLiteral("newlibrary/X.cpp"), QString()).size(), 1);
}

}  // namespace
