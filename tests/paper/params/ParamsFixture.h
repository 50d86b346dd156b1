#pragma once
// A running Word with the paper library's Word interaction bound to it, a
// settings store, and a recording stand-in for the Turabian style library
// whose metadata each test sets. Message boxes are answered and recorded;
// failures that reach the error-trapping layer are recorded too.
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "helpers/word/FormatterMetaData.h"
#include "paper/params/PaperParams.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/registry/RegistryStore.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/DocumentProperty.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Find.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Styles.h"
#include "platform/word/om/Variables.h"
#include "services/properties/Main2.h"
#include "styles/interface/Main2.h"
#include "styles/interface/StyleModules.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace quillo::test {

// The Turabian style's display name.
inline const QString kTurabian = QStringLiteral("Turabian / Chicago Manual of Style");

// Sets a value of the active document, as the paper library stores it.
inline void setValue(const QString& key, const QString& value)
{
    CommonPropertyFunctions::setDocumentValue(paper::context(), key, value);
}

inline const QString kStandInStyle = QStringLiteral("Turabian / Chicago Manual of Style");

// The style library's modules behind a real entry object: its metadata is
// whatever the test put in `metadata`, and whether it asks for the
// Turabian treatment of the front matter is `updateFrontMatter`.
class RecordingModules : public styles::StyleModules {
public:
    void InitializeMain(styles::Main2& main) override { main.InitializeCalledOnlyByFormatterImplementation(false); }
    QString getMetaData(styles::Main2& super) override
    {
        ++metaDataCalls;
        const VariantArray keys = metadata->Keys();
        for (qint32 i = 0; i < qint32(keys.size()); ++i)
            super.Add(keys(i), metadata->Item(keys(i)));
        return kStandInStyle;
    }
    bool UpdateFrontMatter() override { return updateFrontMatter; }
    void getKwRefMetaData(const ObjectPtr&) override {}
    void initializeSectionInstructions(styles::Main2&, StringArray&) override {}
    void initTitleInstructions(qint16, StringArray&) override {}
    void getStartupFormSettings(styles::Main2&, styles::StartupFormLists&) override {}
    QString titlePageEntryPostProcessing(const QString&, const QString& value) override { return value; }
    bool firstItalicizedInBookIsTitle(const QString&) override { return false; }
    bool ReferenceIsInFormatType(QString, qint32, const QList<ObjectPtr>&) override { return false; }
    qint16 GetReferenceType(QString, QString&, const QList<ObjectPtr>&) override { return 0; }
    void StartNewChapter(const styles::CommandParameter<styles::IPaperPage>&) override {}
    void InitializeBuilder(const styles::CommandParameter<styles::IPaperSkeleton>&, styles::Main2&) override {}
    qint16 TableFormMetaData(StringArray&, StringArray&) override { return 0; }
    ObjectPtr TableTemplate(qint16, StringArray&) override { return {}; }
    ObjectPtr createReferenceKind(qint16) override { return {}; }

    std::shared_ptr<Dictionary> metadata = std::make_shared<Dictionary>();
    int metaDataCalls = 0;
    bool updateFrontMatter = false;
};

inline LibraryContext& standInStyleContext()
{
    static LibraryContext ctx(QStringLiteral("QuilloFormatTurabian"));
    return ctx;
}

// A style library's entry object over the recording modules.
class RecordingStyleLibrary : public styles::Main2 {
public:
    explicit RecordingStyleLibrary(std::unique_ptr<RecordingModules> modules)
        : styles::Main2(standInStyleContext(), std::move(modules))
    {
    }
    RecordingModules& recording() { return static_cast<RecordingModules&>(modules()); }
};

// Turabian-like defaults: right page number at the top, centred chapter,
// bold headings.
inline void fillDefaultMetadata(Dictionary& m)
{
    m.Add(QStringLiteral("MarginTop"), QStringLiteral("72"));
    m.Add(QStringLiteral("MarginLeft"), QStringLiteral("72"));
    m.Add(QStringLiteral("MarginBottom"), QStringLiteral("72"));
    m.Add(QStringLiteral("MarginRight"), QStringLiteral("72"));
    m.Add(QStringLiteral("MarginTopStart"), QStringLiteral("144"));
    m.Add(QStringLiteral("MarginLeftPostgrad"), QStringLiteral("108"));
    const char* flags[][2] = {{"0", "True"},   {"1", "False"}, {"2", "False"},  {"3", "False"},  {"4", "True"},
                              {"5", "True"},   {"8", "True"},  {"9", "False"},  {"10", "True"},  {"11", "False"},
                              {"12", "False"}, {"13", "True"}, {"14", "False"}, {"15", "False"}, {"16", "True"}};
    for (const auto& f : flags)
        m.Add(qint32(QString::fromLatin1(f[0]).toInt()), QString::fromLatin1(f[1]));
    const QChar b(8);
    const QString chapter = QStringList{"True", "False", "True", "False", "False", "True", "True"}.join(b);
    const QString h1 = QStringList{"False", "False", "True", "False", "False", "False", "False"}.join(b);
    const QString h2 = QStringList{"False", "True", "False", "True", "False", "True", "False"}.join(b);
    m.Add(QStringLiteral("headings"), StringArray::fromList({chapter, h1, h2, h1, h2}));
    m.Add(QStringLiteral("defaultOutputType"), QStringLiteral("footnote"));
    m.Add(QStringLiteral("outputTypes"),
          StringArray::fromList({QStringLiteral("footnote"), QStringLiteral("endnote")}));
}

class ParamsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        registry::RegistryStore::shared().deleteTree(registry::Hive::CurrentUser, QStringLiteral("SOFTWARE"));
        host::setMessageBoxAnswerer([this](const host::MessageBoxRequest& r) {
            boxes.push_back(r);
            return host::defaultMessageBoxAnswer(r.buttons);
        });
        fillDefaultMetadata(*modules->metadata);
        ObjectFactory::instance().registerClass(QStringLiteral("QuilloFormatTurabian.Main2"), QString(), [this] {
            auto owned = std::make_unique<RecordingModules>();
            owned->metadata = modules->metadata;
            owned->updateFrontMatter = modules->updateFrontMatter;
            return std::make_shared<RecordingStyleLibrary>(std::move(owned));
        });
        word = std::make_unique<host::HostApplication>();
        store = std::make_shared<properties::Main2>();
        store->Initialize(QStringLiteral("QuilloPaper"), nullptr, nullptr, nullptr);
        CommonWordInteractionFunctions::Initialize(paper::context(), word.get());
        CommonPropertyFunctions::setProperties(paper::context(), store);
    }
    void TearDown() override
    {
        params.reset();
        CommonPropertyFunctions::Terminate(paper::context());
        CommonWordInteractionFunctions::Terminate(paper::context());
        store->Quit();
        word.reset();
        ObjectFactory::instance().unregisterClass(QStringLiteral("QuilloFormatTurabian.Main2"));
        host::setMessageBoxAnswerer({});
    }

    word::DocumentPtr newDocument() { return word->Documents()->Add(); }
    word::StylePtr wordStyle(const QString& name) { return word->ActiveDocument()->Styles()->Item(name); }
    bool documentHasStyle(const QString& name)
    {
        try {
            return word->ActiveDocument()->Styles()->Item(name) != nullptr;
        } catch (const std::exception&) {
            return false;
        }
    }
    QString variable(const QString& name)
    {
        const auto vars = word->ActiveDocument()->Variables();
        return vars->names().contains(name, Qt::CaseInsensitive) ? vars->Item(name)->Value() : QStringLiteral("<none>");
    }
    // Initializes the record with plain values: margins 72 and the given
    // headings.
    void initialize(const StringArray& headings, qint16 paperType = 0, const QString& format = kStandInStyle)
    {
        params->Initialize(72, 72, 72, 72, 72, 108, false, false, false, false, false, false, Variant(headings), false,
                           false, false, false, false, format, QStringLiteral("footnote"), paperType);
    }

    FakeErrorReport::Installation errors;
    // What every entry object the factory makes answers.
    std::shared_ptr<RecordingModules> modules = std::make_shared<RecordingModules>();
    std::unique_ptr<host::HostApplication> word;
    std::shared_ptr<properties::Main2> store;
    std::shared_ptr<paper::PaperParams> params = std::make_shared<paper::PaperParams>();
    std::vector<host::MessageBoxRequest> boxes;
};

inline QString heading(std::initializer_list<bool> flags)
{
    QStringList parts;
    for (bool f : flags)
        parts << (f ? QStringLiteral("True") : QStringLiteral("False"));
    return parts.join(QChar(8));
}

}  // namespace quillo::test
