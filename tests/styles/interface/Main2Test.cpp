#include "styles/interface/Main2.h"
#include "styles/interface/ReferenceSettings.h"

#include "platform/dialogs/Dialogs.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::styles;

namespace {

LibraryContext& context()
{
    static LibraryContext ctx(QStringLiteral("QuilloFormatStandIn"));
    return ctx;
}

// A skeleton that is its own page: the commands record what filled it.
struct Skeleton : Object, IPaperSkeleton, IPaperPage {
    QStringList filledBy;

    qint16 PaperType() const override { return paperTypes::TermPaper; }
    QString outputType() const override { return QStringLiteral("footnote"); }
    bool part(qint16) override { return true; }
    QString UserConfigurationValue(const QString&) override { return {}; }
    std::shared_ptr<IPaperSection> AddSection(qint16, qint16, const SectionLayout&, const QString&) override
    {
        return nullptr;
    }

    void skipProcessing() override {}
    void suppressPageBreak() override {}
    void addStyle(const QString&) override {}
    void addBookmark(const QString&) override {}
    void addText(const QString&, qint16) override {}
    void addHyperLink(const QString&, const QString&, qint16) override {}
    void addAlignment(qint16) override {}
    void addOneClick(const QString&) override {}
    void addPageBreak() override {}
    void footnoteStart() override {}
    void footnoteEnd() override {}
    void addCarriageReturns(qint16, qint16) override {}
    void AddEditingHint(qint16) override {}
    void addDate() override {}
    void addTextBold(const QString&) override {}
    void addTextPlain(const QString&) override {}
    void addTOC(qint16) override {}
    void addTabStop() override {}
    void AddAutoNumber(const QString&) override {}
    void suppressCarriageReturn() override {}
    void removeNumbers() override {}
    void AddCenteredParagraph(const QString&, bool) override {}
    void AddSection(const QString&, const QString&, const QString&) override {}
    void AddCaption(const QString&) override {}
};

struct Kind : Object, IReferenceKind {
    explicit Kind(qint16 t, QStringList* log) : type(t), log(log) {}
    void getMetaData(const ObjectPtr&) override { *log << QStringLiteral("kind%1").arg(type); }
    qint16 type;
    QStringList* log;
};

struct Template : Object, ITitleTemplateClone, IAuthorTemplateClone {
    Template(int i, QStringList* log) : index(i), log(log) {}
    void CloneForHeadingCapitalization(const ObjectPtr& target) override
    {
        *log << QStringLiteral("title%1->%2").arg(index).arg(std::dynamic_pointer_cast<Template>(target)->index);
    }
    void CloneForEditorsNotReversed(const ObjectPtr& target, bool noComma) override
    {
        *log << QStringLiteral("author%1->%2:%3")
                    .arg(index)
                    .arg(std::dynamic_pointer_cast<Template>(target)->index)
                    .arg(noComma);
    }
    int index;
    QStringList* log;
};

struct Settings : Object, IKwRefFormatterSettings {
    explicit Settings(QStringList* log)
    {
        for (int i = 0; i <= 12; ++i)
            templates << std::make_shared<Template>(i, log);
    }
    ObjectPtr OutputTemplates(qint16 index) override { return templates.at(index); }
    bool twoEditorsIsOnlyCaseHaveNoComma() const override { return true; }
    QList<ObjectPtr> templates;
};

// A small style: two sections, three title fields for the term paper, its
// own metadata entries.
struct StandInModules : StyleModules {
    bool flag = true;
    QStringList log;
    void InitializeMain(Main2& main) override { main.InitializeCalledOnlyByFormatterImplementation(flag); }
    QString getMetaData(Main2& super) override
    {
        super.Add(Variant(QStringLiteral("MarginTop")), Variant(QStringLiteral("90")));
        super.Add(Variant(qint32(6)), Variant(QStringLiteral("False")));
        super.addHeadings(super.buildStyle(), super.buildStyle(true, false, true), QString(), QString(), QString());
        super.Add(Variant(QStringLiteral("defaultOutputType")), Variant(QStringLiteral("footnote")));
        return QStringLiteral("Stand-in");
    }
    void getKwRefMetaData(const ObjectPtr&) override { log << QStringLiteral("style"); }
    void initializeSectionInstructions(Main2& super, StringArray& s) override
    {
        s = StringArray::fromList({super.buildInstruction(QStringLiteral("Title Page")),
                                   super.buildInstruction(QStringLiteral("Generate © notice"), 1)});
    }
    void initTitleInstructions(qint16 paperType, StringArray& t) override
    {
        if (paperType == 0)
            t = StringArray::fromList({QStringLiteral("Title"), QStringLiteral("Author"), QStringLiteral("Course")});
        else if (paperType == 3)
            t = StringArray::fromList(QList<QString>(tooManyFields ? 8 : 7, QStringLiteral("F")));
    }
    bool tooManyFields = false;
    void getStartupFormSettings(Main2& p, StartupFormLists& lists) override
    {
        p.IntArray(lists.postGradIndices, 2, 3, 4);
        p.IntArray(lists.defaultAlwaysOn, 0, 1);
        p.IntArray(lists.defaultPostgrad, 2);
    }
    QString titlePageEntryPostProcessing(const QString& key, const QString& value) override { return key + value; }
    bool firstItalicizedInBookIsTitle(const QString& s) override { return !s.contains(QStringLiteral("x")); }
    bool ReferenceIsInFormatType(QString, qint32 decoratedType, const QList<ObjectPtr>&) override
    {
        decoratedType = 99;  // a change the caller must not see
        return decoratedType == 99;
    }
    qint16 GetReferenceType(QString, QString& title, const QList<ObjectPtr>&) override
    {
        title = QStringLiteral("changed");
        return 1;
    }
    bool UpdateFrontMatter() override { return true; }
    void StartNewChapter(const CommandParameter<IPaperPage>& page) override
    {
        std::dynamic_pointer_cast<Skeleton>(page.get())->filledBy << QStringLiteral("chapter");
    }
    void InitializeBuilder(const CommandParameter<IPaperSkeleton>& skeleton, Main2&) override
    {
        auto s = std::dynamic_pointer_cast<Skeleton>(skeleton.get());
        if (!s)
            throw Error(91, QStringLiteral("no skeleton"));
        s->filledBy << QStringLiteral("builder");
    }
    qint16 TableFormMetaData(StringArray& names, StringArray&) override
    {
        names = StringArray::fromList({QStringLiteral("Sample")});
        return 1;
    }
    ObjectPtr TableTemplate(qint16, StringArray&) override { return std::make_shared<Skeleton>(); }
    ObjectPtr createReferenceKind(qint16 t) override
    {
        return t >= 0 && t <= 4 ? std::make_shared<Kind>(t, &log) : nullptr;
    }
};

struct StyleEntry : ::testing::Test {
    test::FakeErrorReport::Installation errors;
    QList<host::MessageBoxRequest> boxes;
    StandInModules* modules = nullptr;
    std::shared_ptr<Main2> main;

    void SetUp() override
    {
        host::setMessageBoxAnswerer([this](const host::MessageBoxRequest& r) {
            boxes << r;
            return int(host::vbOK);
        });
        auto m = std::make_unique<StandInModules>();
        modules = m.get();
        main = std::make_shared<Main2>(context(), std::move(m));
    }
    void TearDown() override { host::setMessageBoxAnswerer({}); }
};

}  // namespace

TEST_F(StyleEntry, CreationTakesTheStylesSubtitleFlag)
{
    EXPECT_TRUE(main->subTitleImpliesBookType());
    auto m = std::make_unique<StandInModules>();
    m->flag = false;
    Main2 apaLike(context(), std::move(m));
    EXPECT_FALSE(apaLike.subTitleImpliesBookType());
}

TEST_F(StyleEntry, ExecuteRunsOnlyTheTwoCommandsAndReleasesTheParameter)
{
    auto skeleton = std::make_shared<Skeleton>();
    main->Execute(QStringLiteral("initializebuilder"), Variant(ObjectPtr(skeleton)));
    EXPECT_EQ(skeleton->filledBy, QStringList{QStringLiteral("builder")});
    EXPECT_EQ(main->heldParameter(), nullptr);

    main->Execute(QStringLiteral("StartNewChapter"), Variant(ObjectPtr(skeleton)));
    EXPECT_EQ(skeleton->filledBy.last(), QStringLiteral("chapter"));
    EXPECT_TRUE(boxes.isEmpty());

    // Public members that are not commands cannot be reached by name.
    for (const char* name : {"UpdateFrontMatter", "getMetaData", "Execute", "Nothing"}) {
        boxes.clear();
        main->Execute(QString::fromLatin1(name), Variant(ObjectPtr(skeleton)));
        ASSERT_EQ(boxes.size(), 1) << name;
        EXPECT_TRUE(boxes[0].prompt.endsWith(QStringLiteral(". Object doesn't support this property or method")));
        EXPECT_TRUE(boxes[0].prompt.startsWith(QStringLiteral("Error in QuilloFormatStandIn")))
            << boxes[0].prompt.toStdString();
        EXPECT_EQ(boxes[0].title, QStringLiteral("QuilloFormatStandIn"));
        EXPECT_EQ(boxes[0].buttons, int(host::vbOKOnly));
    }
    EXPECT_EQ(skeleton->filledBy.size(), 2);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(StyleEntry, ExecuteRefusesAParameterThatIsNoObject)
{
    main->Execute(QStringLiteral("InitializeBuilder"), Variant(QStringLiteral("text")));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].prompt.contains(QStringLiteral("Type mismatch")));
    EXPECT_TRUE(errors->questions.isEmpty());  // nothing ran
}

TEST_F(StyleEntry, AFailingCommandGoesToTheErrorLayerAndKeepsItsParameter)
{
    auto notASkeleton = std::make_shared<Template>(0, nullptr);
    main->Execute(QStringLiteral("InitializeBuilder"), Variant(ObjectPtr(notASkeleton)));
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("InitializeBuilder"));
    EXPECT_EQ(errors->questions[0].project, QStringLiteral("QuilloFormatStandIn"));
    EXPECT_EQ(main->heldParameter(), notASkeleton);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(StyleEntry, MetadataDefaultsThenTheStylesEntries)
{
    auto d = std::make_shared<Dictionary>();
    EXPECT_EQ(main->getMetaData(d), QStringLiteral("Stand-in"));
    EXPECT_EQ(d->Item(Variant(QStringLiteral("MarginTop"))).toString(), QStringLiteral("90"));
    EXPECT_EQ(d->Item(Variant(QStringLiteral("MarginLeft"))).toString(), QStringLiteral("72"));
    EXPECT_EQ(d->Item(Variant(qint32(6))).toString(), QStringLiteral("False"));
    EXPECT_EQ(d->Item(Variant(qint32(1))).toString(), QStringLiteral("True"));
    const Variant headings = d->Item(Variant(QStringLiteral("headings")));
    ASSERT_TRUE(headings.isArray());
    EXPECT_EQ(d->Count(), 15 + 3);

    // Outside getMetaData there is no collection to add to.
    main->Add(Variant(QStringLiteral("x")), Variant(QStringLiteral("y")));
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 91);
    EXPECT_FALSE(d->Exists(Variant(QStringLiteral("x"))));

    // A collection that is not empty fails at the first default.
    errors->questions.clear();
    EXPECT_EQ(main->getMetaData(d), QString());
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 457);
}

TEST_F(StyleEntry, StartupSettingsFillWhatTheStyleUsesAndLeaveTheRest)
{
    StringArray sections, titles;
    Array<qint16> postGrad, pro = Array<qint16>::fromList({9}), alwaysOn, postgrad, defaultPro;
    qint16 defaultPaperType = 2;
    main->getStartupFormSettings(sections, titles, postGrad, pro, alwaysOn, postgrad, defaultPro, defaultPaperType);
    EXPECT_EQ(sections.values(), (QList<QString>{QStringLiteral("0Title Page"), QStringLiteral("1Generate © notice")}));
    EXPECT_EQ(titles.uBound(1), 3);
    EXPECT_EQ(titles.uBound(2), 6);
    EXPECT_EQ(titles(0, 0), QStringLiteral("Title"));
    EXPECT_EQ(titles(0, 2), QStringLiteral("Course"));
    EXPECT_EQ(titles(0, 3), QString());
    EXPECT_EQ(titles(1, 0), QString());
    EXPECT_EQ(titles(3, 6), QStringLiteral("F"));
    EXPECT_EQ(postGrad.values(), (QList<qint16>{2, 3, 4}));
    EXPECT_EQ(alwaysOn.values(), (QList<qint16>{0, 1}));
    EXPECT_EQ(pro.values(), QList<qint16>{9});
    EXPECT_FALSE(defaultPro.hasStorage());
    EXPECT_EQ(defaultPaperType, 2);
    EXPECT_TRUE(errors->questions.isEmpty());

    modules->tooManyFields = true;
    main->getStartupFormSettings(sections, titles, postGrad, pro, alwaysOn, postgrad, defaultPro, defaultPaperType);
    ASSERT_FALSE(errors->questions.isEmpty());
    EXPECT_EQ(errors->questions[0].number, 9);
}

TEST_F(StyleEntry, IntArrayConvertsOrFails)
{
    Array<qint16> words;
    main->IntArray(words, 2, 6, 7);
    EXPECT_EQ(words.lBound(), 0);
    EXPECT_EQ(words.values(), (QList<qint16>{2, 6, 7}));
    main->IntArray(words, QList<Variant>{});
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 9);
    main->IntArray(words, 40000);
    ASSERT_EQ(errors->questions.size(), 2);
    EXPECT_EQ(errors->questions[1].number, 6);
    EXPECT_EQ(words.values(), (QList<qint16>{2, 6, 7}));
}

TEST_F(StyleEntry, ReferenceBuilderAppliesKindThenStyleThenCopiesTemplates)
{
    QStringList log;
    auto settings = std::make_shared<Settings>(&log);
    ObjectPtr kind = main->ReferenceBuilder(4, settings);
    ASSERT_TRUE(std::dynamic_pointer_cast<Kind>(kind));
    EXPECT_EQ(std::dynamic_pointer_cast<Kind>(kind)->type, 4);
    EXPECT_EQ(modules->log, (QStringList{QStringLiteral("kind4"), QStringLiteral("style")}));
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("title2->2"), QStringLiteral("title1->3"), QStringLiteral("author0->8:1")}));

    // A kind outside 0 to 4: the error goes to the layer; going on, the
    // style-wide settings are still made and nothing is returned.
    modules->log.clear();
    errors->answers = {rirIgnoreLine};
    EXPECT_EQ(main->ReferenceBuilder(7, settings), nullptr);
    EXPECT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(modules->log, QStringList{QStringLiteral("style")});
}

TEST_F(StyleEntry, ForwardersReturnTheStylesAnswers)
{
    EXPECT_TRUE(main->UpdateFrontMatter());
    EXPECT_EQ(main->titlePageEntryPostProcessing(QStringLiteral("Title"), QStringLiteral(": x")),
              QStringLiteral("Title: x"));
    EXPECT_FALSE(main->firstItalicizedInBookIsTitle(QStringLiteral("x")));
    qint16 kind = 3;
    EXPECT_TRUE(main->ReferenceIsInFormatType(QStringLiteral("a"), kind, {}));
    EXPECT_EQ(kind, 3);
    QString title = QStringLiteral("t");
    EXPECT_EQ(main->GetReferenceType(QStringLiteral("e"), title, {}), 1);
    EXPECT_EQ(title, QStringLiteral("changed"));
    StringArray names, tips;
    EXPECT_EQ(main->TableFormMetaData(names, tips), 1);
    EXPECT_EQ(names(0), QStringLiteral("Sample"));
}
