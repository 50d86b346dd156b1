// Step 2 of the start-up dialog: the grid of section check boxes each style
// gets, the defaults per paper type, dependent sections, the references box
// captioned per citation option, the editing hints and what OK hands on.
#include "tests/paper/params/ParamsFixture.h"

#include "paper/builder/KwPDocument.h"
#include "paper/builder/Library.h"
#include "paper/forms/StartupForm.h"
#include "paper/main/Callback.h"
#include "styles/turabian/Library.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QPushButton>

#include <set>

namespace quillo::test {
namespace {

using paper::StartupForm;

const QString kOther = QStringLiteral("Stand-in Style");
const QChar BS(8);

// A second style, short enough for the grid's design pitches (six rows 24
// pixels apart, columns 150 pixels apart), whose section list shows every kind of section: a hidden
// one between visible ones, a dependent one in the second column, a
// references section, an unknown kind digit and a caption whose letter case
// differs from a hint's.
class OtherStyleModules : public RecordingModules {
public:
    QString getMetaData(styles::Main2& super) override
    {
        super.Add(QStringLiteral("defaultOutputType"), QStringLiteral("citation"));
        super.Add(
            QStringLiteral("outputTypes"),
            StringArray::fromList({QStringLiteral("citation"), QStringLiteral("footnote"), QStringLiteral("endnote")}));
        return kOther;
    }
    void initializeSectionInstructions(styles::Main2&, StringArray& instructions) override
    {
        instructions = StringArray::fromList({
            QStringLiteral("0Title Page"),                                    // 0
            QStringLiteral("0Abstract"),                                      // 1
            QStringLiteral("3Running Notes"),                                 // 2 hidden
            QStringLiteral("0Preface"),                                       // 3
            QStringLiteral("0Glossary"),                                      // 4
            QStringLiteral("0Appendix"),                                      // 5
            QStringLiteral("0Tables"),                                        // 6
            QStringLiteral("0Approval"),                                      // 7 second column
            QStringLiteral("1Biography"),                                     // 8 depends on 7
            QStringLiteral("2Works Cited") + BS + "Notes" + BS + "Endnotes",  // 9 references
            QStringLiteral("7Author Note"),                                   // 10 unknown kind
            QStringLiteral("0table of contents"),                             // 11
        });
    }
    void getStartupFormSettings(styles::Main2& provider, styles::StartupFormLists& lists) override
    {
        provider.IntArray(lists.defaultAlwaysOn, {0, 2, 9});
        provider.IntArray(lists.defaultPostgrad, {1, 8});
        provider.IntArray(lists.defaultPro, {3, 7, 40});  // 40: no such section
    }
};

class StartupSectionsTest : public ParamsFixture {
protected:
    void SetUp() override
    {
        ParamsFixture::SetUp();
        registerQuilloFormatTurabian(ObjectFactory::instance());
        ObjectFactory::instance().registerClass(QStringLiteral("QuilloFormatMLA.Main2"), QString(), [] {
            return std::make_shared<RecordingStyleLibrary>(std::make_unique<OtherStyleModules>());
        });
        registerQuilloPaperBuilder(ObjectFactory::instance());
        // The stand-in's name sorts first; the form opens on Turabian.
        store->setGlobalUserValue(QStringLiteral("FormatType"), kTurabian);
        newDocument();
        callback->onPaperParams = [this](std::shared_ptr<paper::PaperParams>& p) { p = params; };
        callback->onStartupFormOkWasClicked = [this](const ObjectPtr& builder) { handedOver.push_back(builder); };
        form->run(callback, QStringLiteral("QuilloPaper"), nullptr);
    }
    void TearDown() override
    {
        form->CancelButton_Click();
        form.reset();
        ObjectFactory::instance().unregisterClass(QStringLiteral("QuilloFormatMLA.Main2"));
        ParamsFixture::TearDown();
    }

    QCheckBox* box(int section) const { return form->SectionCheckBox(section); }
    // The sections whose boxes are checked, of the active frame.
    std::set<int> checkedSections() const
    {
        std::set<int> out;
        const Array<bool> values = form->sectionValues();
        for (int k = 0; k < int(values.size()); ++k)
            if (box(k)->isChecked())
                out.insert(k);
        return out;
    }
    QCheckBox* marlowHints() const
    {
        for (QCheckBox* b : form->findChildren<QCheckBox*>())
            if (b->text() == QStringLiteral("Add Professor Marlow's hints to each section"))
                return b;
        return nullptr;
    }

    std::shared_ptr<paper::Callback> callback = std::make_shared<paper::Callback>();
    std::shared_ptr<StartupForm> form = std::make_shared<StartupForm>();
    std::vector<ObjectPtr> handedOver;
};

QString tagOf(const QWidget* frame) { return frame->property("tag").toString(); }

// Nineteen sections do not fit six rows of 150-pixel columns into the
// frame: Turabian's grid spreads three columns over the frame's width, seven
// rows 20 pixels apart.
TEST_F(StartupSectionsTest, TurabianSectionsFillTheFrameInThreeColumns)
{
    ASSERT_EQ(form->formatText(), kTurabian);
    QWidget* frame = form->activeSectionsFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->objectName(), QStringLiteral("generatedFrame0"));
    EXPECT_EQ(tagOf(frame), QStringLiteral("0") + BS + QStringLiteral("18"));
    EXPECT_TRUE(frame->isVisible());
    // Top 114, left 5.6 points; 6015 x 2140 twips.
    EXPECT_EQ(frame->geometry(), QRect(7, 152, 401, 143));
    EXPECT_EQ(form->checkBoxes().uBound(), 18);

    struct Case {
        int section;
        QString caption;
        QPoint pos;  // pixels inside the frame
    };
    const Case cases[] = {
        {0, QStringLiteral("Title Page"), {0, 0}},
        {2, QStringLiteral("Generate \u00A9 notice"), {18, 40}},  // dependent: indented
        {6, QStringLiteral("List of Figures"), {0, 120}},
        {7, QStringLiteral("List of Tables"), {133, 0}},  // the 8th starts the second column
        {10, QStringLiteral("List of Abbreviations"), {133, 60}},
        {17, QStringLiteral("Bibliography"), {266, 60}},  // references under footnotes
        {18, QStringLiteral("Endnotes"), {266, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        QCheckBox* b = box(c.section);
        EXPECT_EQ(b, form->checkBoxes()(c.section));
        EXPECT_EQ(b->parentWidget(), frame);
        EXPECT_EQ(b->text(), c.caption);
        EXPECT_EQ(b->pos(), c.pos);
        EXPECT_TRUE(b->isVisible());
    }
}

TEST_F(StartupSectionsTest, EveryTurabianCaptionIsReadableAndNoBoxOverlapsAnother)
{
    form->PaperType_Click(2);
    QWidget* frame = form->activeSectionsFrame();
    const QImage image = form->grab().toImage();
    ASSERT_FALSE(image.isNull());
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        image.save(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/startup-sections.png"));
    QList<QRect> boxes;
    for (int k = 0; k <= 18; ++k) {
        QCheckBox* b = box(k);
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_GE(b->width(), b->sizeHint().width());
        EXPECT_TRUE(frame->rect().contains(b->geometry()));
        EXPECT_TRUE(form->rect().contains(QRect(b->mapTo(form.get(), QPoint(0, 0)), b->size())));
        for (const QRect& other : boxes)
            EXPECT_FALSE(other.intersects(b->geometry()));
        boxes << b->geometry();
    }
    // Nothing of step 3 lies over the grid.
    const QRect grid = QRect(frame->mapTo(form.get(), QPoint(0, 0)), frame->size());
    for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w != frame && w->isVisible() && w->metaObject() != &QFrame::staticMetaObject) {
            EXPECT_FALSE(grid.intersects(w->geometry())) << w->metaObject()->className();
        }
    }
}

TEST_F(StartupSectionsTest, HiddenDependentAndReferenceSectionsOfAnotherStyle)
{
    form->selectFormat(kOther);
    QWidget* frame = form->activeSectionsFrame();
    EXPECT_EQ(frame->objectName(), QStringLiteral("generatedFrame1"));
    struct Case {
        int section;
        QString caption;
        bool visible;
        QPoint pos;
    };
    const Case cases[] = {
        {1, QStringLiteral("Abstract"), true, {0, 24}},
        {2, QStringLiteral("Running Notes"), false, {}},  // hidden: takes no cell
        {3, QStringLiteral("Preface"), true, {0, 48}},
        {7, QStringLiteral("Approval"), true, {150, 0}},
        {8, QStringLiteral("Biography"), true, {168, 24}},     // dependent in the second column
        {9, QStringLiteral("Works Cited"), true, {150, 48}},   // the style's default is citations
        {10, QStringLiteral("Author Note"), true, {150, 72}},  // unknown kind: ordinary
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        EXPECT_EQ(box(c.section)->text(), c.caption);
        EXPECT_EQ(box(c.section)->isVisible(), c.visible);
        if (c.visible) {
            EXPECT_EQ(box(c.section)->pos(), c.pos);
        }
    }
    // The hidden section is on by default, unseen, and counts at OK.
    EXPECT_TRUE(form->sectionValues()(2));
}

TEST_F(StartupSectionsTest, DefaultsFollowThePaperType)
{
    struct Case {
        QString style;
        qint16 paperType;
        std::set<int> checked;
    };
    const Case cases[] = {
        {kTurabian, 2, {0, 1, 2, 5, 6, 7, 8, 13, 14, 16, 17}},
        {kTurabian, 0, {0, 1, 5, 14, 17}},  // from PhD back to term paper
        {kTurabian, 1, {0, 1, 2, 5, 6, 7, 8, 13, 14, 16, 17}},
        {kTurabian, 3, {0, 1, 5, 14, 17}},  // Turabian has no professional list
        {kOther, 3, {0, 2, 3, 7, 9}},
        {kOther, 1, {0, 1, 2, 8, 9}},
        {kOther, 0, {0, 2, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style.toStdString() + " " + std::to_string(c.paperType));
        form->selectFormat(c.style);
        box(4)->click();  // checked by hand: the paper type's defaults undo it
        form->PaperType_Click(c.paperType);
        EXPECT_EQ(checkedSections(), c.checked);
    }
    // A change of style keeps the paper type and applies its defaults anew;
    // the other style's boxes are all cleared.
    form->selectFormat(kTurabian);
    form->PaperType_Click(2);
    form->selectFormat(kOther);
    EXPECT_EQ(form->PaperTypeAsEnum(), 2);
    EXPECT_EQ(checkedSections(), (std::set<int>{0, 1, 2, 8, 9}));
    for (int i = 0; i <= 18; ++i)
        EXPECT_FALSE(form->checkBoxes()(i)->isChecked()) << i;
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(StartupSectionsTest, DependentSectionCountsOnlyWhileItsParentIsChecked)
{
    form->PaperType_Click(2);  // "Generate © notice" (2) and "Blank Page" (1) on
    QCheckBox* parent = box(1);
    QCheckBox* notice = box(2);
    ASSERT_TRUE(notice->isChecked());
    EXPECT_TRUE(notice->isEnabled());
    EXPECT_TRUE(form->sectionValues()(2));

    parent->click();
    EXPECT_FALSE(notice->isEnabled());
    EXPECT_TRUE(notice->isChecked());  // keeps its own check
    EXPECT_FALSE(form->sectionValues()(2));

    parent->click();
    EXPECT_TRUE(notice->isEnabled());
    EXPECT_TRUE(form->sectionValues()(2));

    // Term paper: the parent is on, the dependent off but enabled.
    form->PaperType_Click(0);
    EXPECT_TRUE(notice->isEnabled());
    EXPECT_FALSE(form->sectionValues()(2));
}

TEST_F(StartupSectionsTest, ReferencesCaptionFollowsTheCitationOption)
{
    QCheckBox* turabianReferences = box(17);
    EXPECT_EQ(form->referenceCheckBox(), turabianReferences);
    EXPECT_EQ(turabianReferences->text(), QStringLiteral("Bibliography"));
    form->CitationOption_Click(0);
    EXPECT_EQ(turabianReferences->text(), QStringLiteral("References"));
    EXPECT_EQ(form->currentReferenceCaption(), QStringLiteral("References"));

    // The other style's default (citations) is selected by code: its Click
    // re-captions the box just built under the previous option.
    form->CitationOption_Click(1);
    form->selectFormat(kOther);
    EXPECT_EQ(form->outputType(), QStringLiteral("citation"));
    const struct {
        int option;
        QString caption;
    } cases[] = {{0, QStringLiteral("Works Cited")}, {2, QStringLiteral("Endnotes")}, {1, QStringLiteral("Notes")}};
    for (const auto& c : cases) {
        if (c.option != 0)
            form->CitationOption_Click(c.option);
        EXPECT_EQ(box(9)->text(), c.caption);
    }
    // Only the active style's box follows; its check does not change.
    EXPECT_EQ(turabianReferences->text(), QStringLiteral("Bibliography"));
    EXPECT_TRUE(box(9)->isChecked());
}

TEST_F(StartupSectionsTest, AStyleChosenAgainReusesItsFrameAndItsBoxes)
{
    form->selectFormat(kOther);
    QWidget* other = form->activeSectionsFrame();
    EXPECT_EQ(tagOf(other), QStringLiteral("19") + BS + QStringLiteral("30"));
    EXPECT_EQ(form->SectionIndex(0), 19);
    EXPECT_EQ(form->SectionCheckBox(11), form->checkBoxes()(30));
    EXPECT_EQ(form->sectionValues().size(), 12);
    box(4)->click();

    form->selectFormat(kTurabian);
    QWidget* turabian = form->activeSectionsFrame();
    EXPECT_EQ(turabian->objectName(), QStringLiteral("generatedFrame0"));
    EXPECT_TRUE(turabian->isVisible());
    EXPECT_FALSE(other->isVisible());
    EXPECT_EQ(form->sectionFrameList().size(), 2);
    EXPECT_EQ(form->checkBoxes().count(), 31);
    EXPECT_EQ(form->sectionValues().size(), 19);

    form->selectFormat(kOther);
    EXPECT_EQ(form->activeSectionsFrame(), other);
    EXPECT_EQ(form->checkBoxes().count(), 31);
    EXPECT_FALSE(box(4)->isChecked());  // fresh defaults

    // Unloading discards the frames; the next opening starts again.
    form->CancelButton_Click();
    EXPECT_EQ(form->activeSectionsFrame(), nullptr);
    EXPECT_EQ(form->referenceCheckBox(), nullptr);
    EXPECT_TRUE(form->sectionFrameList().isEmpty());
    form->run(callback, QStringLiteral("QuilloPaper"), nullptr);
    EXPECT_EQ(form->activeSectionsFrame()->objectName(), QStringLiteral("generatedFrame0"));
    EXPECT_EQ(form->checkBoxes().count(), 19);
    EXPECT_EQ(form->SectionCheckBox(0), form->checkBoxes()(0));
}

TEST_F(StartupSectionsTest, EditingHintsComeFromTheTableByExactCaption)
{
    const auto lookup = StartupForm::initEditingLookup();
    EXPECT_EQ(lookup->Count(), 19);
    EXPECT_FALSE(lookup->Exists(QStringLiteral("abstract")));
    EXPECT_TRUE(lookup->Item(QStringLiteral("Approval")).toString().contains(QStringLiteral("school\u2019s website")));
    EXPECT_TRUE(lookup->Item(QStringLiteral("List of Tables"))
                    .toString()
                    .contains(QStringLiteral("\u201CSummarizing the Data.\u201D")));
    EXPECT_TRUE(lookup->Item(QStringLiteral("Biography")).toString().contains(QStringLiteral("\"locating\"")));

    StringArray hints = form->editingHints();
    ASSERT_EQ(hints.size(), 19);
    EXPECT_EQ(hints(13), lookup->Item(QStringLiteral("Abstract")).toString());
    EXPECT_EQ(hints(5), lookup->Item(QStringLiteral("Table of Contents")).toString());
    for (int empty : {1, 2, 3, 17, 18})  // no entry, and the references section
        EXPECT_EQ(hints(empty), QString()) << empty;

    form->selectFormat(kOther);
    hints = form->editingHints();
    ASSERT_EQ(hints.size(), 12);
    EXPECT_EQ(hints(7), lookup->Item(QStringLiteral("Approval")).toString());
    EXPECT_EQ(hints(10), lookup->Item(QStringLiteral("Author Note")).toString());
    EXPECT_EQ(hints(11), QString());  // "table of contents": letter case differs
}

TEST_F(StartupSectionsTest, OkHandsTheBoxesAndHintsToTheBuilder)
{
    form->PaperType_Click(2);
    box(1)->click();   // "Blank Page" off: its checked dependent no longer counts
    box(18)->click();  // "Endnotes" on
    form->okButton()->click();
    ASSERT_EQ(handedOver.size(), 1u);
    auto builder = std::dynamic_pointer_cast<builder::KwPDocument>(handedOver[0]);
    ASSERT_TRUE(builder);
    const std::set<int> expected{0, 5, 6, 7, 8, 13, 14, 16, 17, 18};
    for (qint16 k = 0; k <= 18; ++k)
        EXPECT_EQ(builder->part(k), expected.count(k) == 1) << k;
    EXPECT_EQ(form->editingHints().size(), 19);

    // Hints off: the array handed over has never been dimensioned.
    form->run(callback, QStringLiteral("QuilloPaper"), nullptr);
    ASSERT_TRUE(marlowHints());
    marlowHints()->click();
    form->okButton()->click();
    ASSERT_EQ(handedOver.size(), 2u);
    EXPECT_FALSE(form->editingHints().hasStorage());
    EXPECT_TRUE(errors->questions.isEmpty());
}

}  // namespace
}  // namespace quillo::test
