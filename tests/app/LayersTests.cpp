// The project's layers, held by its includes: every `#include "…"` of a
// source file may point only along an arrow the table below allows. From the
// bottom: the platform (the stand-ins for Word and Windows), the common
// run-time modules, the services, the Word and form helpers, the libraries,
// and the program on top. A new library adds one row. Inside the reference
// library a second table holds the layers of its folders, with no cycle
// among them (docs/DEVELOPING.md says why each sits where it does).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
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
        // A platform module not named below may include the rest of the
        // platform.
        {"platform/", {"platform/"}},
        {"platform/automation/", {}},
        {"platform/resources/", {}},
        {"platform/graphics/", {"platform/automation/"}},
        {"platform/registry/", {"platform/automation/"}},
        {"platform/threads/", {"platform/automation/"}},
        {"platform/wordnet/", {"platform/automation/"}},
        // The document engine never includes the window that shows it.
        {"platform/word/", {"platform/automation/"}},
        {"platform/forms/", {"platform/automation/", "platform/graphics/", "platform/word/"}},
        {"platform/dialogs/", {"platform/automation/", "platform/graphics/", "platform/forms/"}},
        // The host (the document window and the application) sits on all of
        // the platform.
        {"platform/host/", {"platform/"}},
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
    static const QStringList grouped{"platform", "common", "services", "helpers", "paper",
                                     "styles",   "typing", "toolbar",  "search"};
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

// ---- The layers inside the reference library --------------------------------

// One layer inside a library: a folder, or for an entry the files whose path
// starts so, and the layers of the same library it may include.
struct InnerRow {
    QString node;
    QStringList mayInclude;
};

const QString kRefInterfaces = QStringLiteral("references/interfaces/");
// The files at the library's top: its context (Library.h), the formatted
// text and the product information; its entry (Main2, Library.cpp) has rows
// of its own.
const QString kRefCore = QStringLiteral("references/");

const std::vector<InnerRow>& innerTable()
{
    static const std::vector<InnerRow> table = [] {
        const QStringList core{kRefCore, kRefInterfaces};
        const QStringList record = QStringList{"references/record/"} + core;
        const QStringList store = QStringList{"references/store/"} + record;
        const QStringList model = QStringList{"references/model/"} + store;
        const QStringList inserters = QStringList{"references/inserters/"} + model;
        const QStringList controller =
            QStringList{"references/controller/", "references/paste/", "references/shareddb/"} + inserters;
        const QStringList subforms = QStringList{"references/subforms/", "references/frames/"} + controller;
        const QStringList form = QStringList{"references/form/"} + subforms;
        const QStringList templates{"references/template/", kRefInterfaces};
        return std::vector<InnerRow>{
            // The interfaces other libraries call the library by: nothing of it.
            {kRefInterfaces, {}},
            {kRefCore, {kRefInterfaces}},
            // The record and its formatter settings, the stored form, and the
            // model of one kind, each on the ones before.
            {"references/record/", core},
            {"references/store/", record},
            {"references/model/", store},
            // The local-database adapter and the inserters work on the models
            // and reach the controller through their own small interfaces.
            {"references/shareddb/", model},
            {"references/inserters/", model},
            // The drop and paste import hands references to the inserters;
            // it reaches the controller and the form through IImportController.h.
            {"references/paste/", inserters},
            // The controller holds the models, the adapter and the import; it
            // reaches the form through IFootnoteForm.h.
            {"references/controller/", QStringList{"references/paste/", "references/shareddb/"} + inserters},
            // The entry-frame controls, a library of their own.
            {"references/frames/", {kRefInterfaces}},
            // What stands between the form and its popups, then the form.
            {"references/subforms/", QStringList{"references/frames/"} + controller},
            {"references/form/", subforms},
            // The template library: the templates, the field editors they
            // open, and its entry, which makes both.
            {"references/template/", {kRefInterfaces}},
            {"references/editors/", templates},
            {"references/template/Main2.", QStringList{"references/editors/"} + templates},
            // The library's entry wires all of it together.
            {"references/Main2.", form},
            {"references/Library.cpp", QStringList{"references/Main2."} + form},
        };
    }();
    return table;
}

// The libraries whose layers the inner table holds.
const QStringList kLayeredLibraries{kRefCore};

const InnerRow* innerRowOf(const QString& path)
{
    const InnerRow* best = nullptr;
    for (const InnerRow& row : innerTable())
        if (path.startsWith(row.node) && (!best || row.node.size() > best->node.size()))
            best = &row;
    return best;
}

// Whether an include inside one library crosses its layers the wrong way.
bool wrongInnerArrow(const QString& path, const QString& target)
{
    if (!kLayeredLibraries.contains(libraryOf(path)))
        return false;
    const InnerRow* from = innerRowOf(path);
    const InnerRow* to = innerRowOf(target);
    if (!from || !to || from == to)
        return false;
    return !from->mayInclude.contains(to->node);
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
        if (!isProjectPath(target))
            continue;
        if (libraryOf(target) == libraryOf(path)) {
            if (wrongInnerArrow(path, target))
                wrong.append(path + QStringLiteral(" -> ") + target);
            continue;
        }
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

TEST(Layers, TheReferenceFormsClassIsIncludedOnlyInItsOwnFolder)
{
    // Outside references/form/ the program holds the reference form as
    // IFootnoteForm: no library or program source includes its class. The
    // form's own tests and benchmarks drive the class itself.
    const QString root = QStringLiteral(QUILLO_SOURCE_DIR);
    const QRegularExpression include(QStringLiteral("#include\\s+\"references/form/FootnoteForm\\.h\""));
    QStringList including;
    int files = 0;
    const QDir rootDir(root);
    for (const QString& top : rootDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (rootDir.exists(top + QStringLiteral("/CMakeCache.txt")) ||
            QStringList{"tests", "bench", "fuzz"}.contains(top))
            continue;
        QDirIterator it(root + QLatin1Char('/') + top, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next().mid(root.size() + 1);
            if (path.startsWith(QLatin1String("references/form/")))
                continue;
            QFile in(root + QLatin1Char('/') + path);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << qPrintable(path);
            if (include.match(QString::fromUtf8(in.readAll())).hasMatch())
                including.append(path);
            ++files;
        }
    }
    EXPECT_GT(files, 300);
    EXPECT_TRUE(including.isEmpty()) << qPrintable(including.join(QLatin1Char('\n')));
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
        // The platform's own layers.
        {"platform/word/model/X.cpp", "platform/host/DocumentWindow.h", false},
        {"platform/word/om/X.cpp", "platform/forms/Control.h", false},
        {"platform/word/om/X.cpp", "platform/automation/Object.h", true},
        {"platform/automation/X.cpp", "platform/word/om/Range.h", false},
        {"platform/host/X.cpp", "platform/word/om/Range.h", true},
        {"platform/forms/X.cpp", "platform/word/om/Range.h", true},
        // The reference library's layers.
        {"references/model/X.cpp", "references/controller/KwRefController.h", false},
        {"references/model/X.cpp", "references/store/Serializer.h", true},
        {"references/record/X.cpp", "references/model/KwRefModel.h", false},
        {"references/interfaces/X.h", "references/Library.h", false},
        {"references/FormattedString.cpp", "references/controller/KwRefController.h", false},
        {"references/Product.cpp", "references/Library.h", true},
        {"references/inserters/X.cpp", "references/controller/KwRefController.h", false},
        {"references/inserters/X.cpp", "references/paste/DragDropHandler.h", false},
        {"references/shareddb/X.cpp", "references/controller/Collaborators.h", false},
        {"references/shareddb/X.cpp", "references/inserters/IInserterController.h", false},
        {"references/paste/X.cpp", "references/controller/KwRefController.h", false},
        {"references/paste/X.cpp", "references/form/FootnoteForm.h", false},
        {"references/paste/X.cpp", "references/inserters/InserterFootnoteEndnote.h", true},
        {"references/controller/X.cpp", "references/form/FootnoteForm.h", false},
        {"references/controller/X.cpp", "references/subforms/SubformUtilities.h", false},
        {"references/controller/X.cpp", "references/shareddb/SerializerRevizeRodeziro.h", true},
        {"references/subforms/X.cpp", "references/form/FootnoteForm.h", false},
        {"references/subforms/X.cpp", "references/controller/IFootnoteForm.h", true},
        {"references/form/X.cpp", "references/subforms/SubformUtilities.h", true},
        {"references/form/X.cpp", "references/Main2.h", false},
        {"references/frames/X.cpp", "references/model/KwRefModel.h", false},
        {"references/editors/X.cpp", "references/template/Main2.h", false},
        {"references/editors/X.cpp", "references/template/Library.h", true},
        {"references/template/OutputTemplate.cpp", "references/editors/AuthorForm.h", false},
        {"references/template/Main2.cpp", "references/editors/AuthorForm.h", true},
        {"references/Main2.cpp", "references/form/FootnoteForm.h", true},
        {"references/Library.cpp", "references/Main2.h", true},
        {"references/Library.h", "references/Main2.h", false},
        // The local database is a library of its own, held by the outer table.
        {"references/database/X.cpp", "references/database/Y.h", true},
    };
    for (const Case& c : cases) {
        const QString text = QStringLiteral("#include \"%1\"\n").arg(QLatin1String(c.include));
        EXPECT_EQ(wrongArrows(QLatin1String(c.path), text).isEmpty(), c.allowed) << c.path << " -> " << c.include;
    }
    EXPECT_EQ(wrongArrows(QStringLiteral("newlibrary/X.cpp"), QString()).size(), 1);
}

TEST(Layers, TheReferenceLibrarysLayersHaveNoCycle)
{
    // Every layer named in an arrow has a row, and following the arrows
    // never comes back to where it started.
    QHash<QString, const InnerRow*> rows;
    for (const InnerRow& row : innerTable())
        rows.insert(row.node, &row);
    for (const InnerRow& row : innerTable())
        for (const QString& to : row.mayInclude)
            EXPECT_TRUE(rows.contains(to)) << qPrintable(row.node) << " -> " << qPrintable(to);
    enum class Mark { none, open, done };
    QHash<QString, Mark> marks;
    QStringList cycle;
    std::function<bool(const QString&)> reachesOpen = [&](const QString& node) {
        marks[node] = Mark::open;
        for (const QString& to : rows.value(node)->mayInclude) {
            if (!rows.contains(to))
                continue;
            if (marks.value(to) == Mark::open || (marks.value(to) == Mark::none && reachesOpen(to))) {
                cycle.prepend(to);
                return true;
            }
        }
        marks[node] = Mark::done;
        return false;
    };
    for (const InnerRow& row : innerTable()) {
        if (marks.value(row.node) == Mark::none && reachesOpen(row.node)) {
            cycle.prepend(row.node);
            break;
        }
    }
    EXPECT_TRUE(cycle.isEmpty()) << qPrintable(cycle.join(QStringLiteral(" -> ")));
}

}  // namespace
