// The start-up dialog's step 3 and its folding: title-page fields and their
// remembered values, what OK hands to the builder, the fold buttons and the
// dialog's height, hover tips, the links, and folding on short screens.
#include "tests/paper/params/ParamsFixture.h"
#include "tests/support/LayoutChecks.h"

#include "addin/ProductInfo.h"
#include "common/runtime/RegistryFunctions.h"
#include "paper/builder/KwPDocument.h"
#include "paper/builder/Library.h"
#include "paper/forms/StartupForm.h"
#include "paper/main/Callback.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowHandles.h"
#include "services/http/IHttp.h"
#include "services/tooltip/Tooltip.h"
#include "styles/turabian/Library.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace quillo::test {
namespace {

using paper::StartupForm;

const QChar kBackspace(8);

// The shared tooltip as Part of the settings store: it records what it
// shows and, like the real one, leaves a tip on screen alone unless the
// redraw is forced.
class TitlePageTooltip : public tooltip::IMain2 {
public:
    struct Shown {
        qint32 parent;
        QString text;
        bool addBackground;
        bool forceRedraw;
    };
    void Initialize(const QString&, const QString&, const QString&) override {}
    std::shared_ptr<IMain2> Clone() override { return nullptr; }
    void setHasTail(bool) override {}
    void setTooltipIconIndex(qint16) override {}
    void Show(qint32 parentHwnd, const QString& text, bool addBackground, bool forceRedraw, bool, qint16,
              qint16) override
    {
        calls.push_back({parentHwnd, text, addBackground, forceRedraw});
        if (forceRedraw)
            onScreen.clear();
        if (!onScreen.isEmpty())
            return;
        onScreen = text;
    }
    void setHoverListener(const ObjectPtr&, qint32&) override {}
    void Hide(bool) override
    {
        ++hides;
        onScreen.clear();
    }
    QString TooltipBackground(const QString& str) override { return str; }

    std::vector<Shown> calls;
    QString onScreen;
    int hides = 0;
};

class RecordingHttp : public Object, public http::IHttp {
public:
    void Browse(QString& path) override { browsed().append(path); }
    QString DownloadFile(QString&) override { return {}; }
    bool ConnectedToInternet() override { return false; }
    QString post(QString, const ObjectPtr&, const ObjectPtr&, const QString&) override { return {}; }
    void CancelPost() override {}
    static QStringList& browsed()
    {
        static QStringList b;
        return b;
    }
};

class ServiceSettings : public Object, public addin::IProductInfo {
public:
    QString productName() const override { return QStringLiteral("QuilloPaper"); }
    QString toCaption() const override { return productName(); }
    std::shared_ptr<Picture> TopLeftFormIcon() const override { return nullptr; }
    std::shared_ptr<Picture> icon() const override { return nullptr; }
    QString WebsiteAddress(bool httpPrefix, const QString& page) const override
    {
        return (httpPrefix ? QStringLiteral("https://") : QString()) + QStringLiteral("service.test") +
               (page.isEmpty() ? QString() : QStringLiteral("/") + page);
    }
    void ShowAbout() override {}
    void BrowseQuilloSupport() override {}
    bool QuilloXRayEnabled() const override { return false; }
    void setQuilloXRayEnabled(bool) override {}
};

const QString kLongTip = QStringLiteral(
    "Titles should be concise, specific, and informative and should contain the key points of the work.");

// A style whose title pages are: term paper Title (a long tip), Author,
// Course Code (a short tip); thesis seven fields; dissertation a Title that
// fills in the Author it was last handed on with; journal article the odd
// forms of an instruction (a dependent field with blanks and a tip, two
// backspaces, a tip without a caption, a field after that).
// "Course Code" entries reach the builder in capitals.
class TitleModules : public RecordingModules {
public:
    void initTitleInstructions(qint16 paperType, StringArray& list) override
    {
        QStringList fields;
        switch (paperType) {
        case 0:
            fields = {QStringLiteral("Title ^^^ ") + kLongTip, QStringLiteral("Author"),
                      QStringLiteral("Course Code^^^Course code number")};
            break;
        case 1:
            fields = {QStringLiteral("Title"),      QStringLiteral("Author"),  QStringLiteral("Degree"),
                      QStringLiteral("Department"), QStringLiteral("Faculty"), QStringLiteral("College"),
                      QStringLiteral("City, State")};
            break;
        case 2:
            fields = {QStringLiteral("Title") + kBackspace + QStringLiteral("Author"), QStringLiteral("Author")};
            break;
        default:
            fields = {QStringLiteral("Course Code \t") + kBackspace + QStringLiteral("Editor ^^^ Code tip"),
                      QStringLiteral("Editor"),
                      QStringLiteral("A") + kBackspace + QStringLiteral("B") + kBackspace + QStringLiteral("C"),
                      QStringLiteral("^^^ orphan tip"), QStringLiteral("After")};
        }
        list = StringArray::fromList(QList<QString>(fields.begin(), fields.end()));
    }
    QString titlePageEntryPostProcessing(const QString& key, const QString& value) override
    {
        return key == QLatin1String("Course Code") ? value.toUpper() : value;
    }
    void initializeSectionInstructions(styles::Main2&, StringArray& instructions) override
    {
        instructions = StringArray::fromList({QStringLiteral("0Title Page"), QStringLiteral("0Introduction")});
    }
};

// A second style, with other title-page fields.
const QString kSecondStyle = QStringLiteral("Second Style");
class SecondStyleModules : public TitleModules {
public:
    QString getMetaData(styles::Main2& super) override
    {
        super.Add(QStringLiteral("defaultOutputType"), QStringLiteral("citation"));
        super.Add(QStringLiteral("outputTypes"), StringArray::fromList({QStringLiteral("citation")}));
        return kSecondStyle;
    }
    void initTitleInstructions(qint16, StringArray& list) override
    {
        list = StringArray::fromList({QStringLiteral("Title"), QStringLiteral("Author"), QStringLiteral("Instructor")});
    }
};

// A screen of a chosen height.
class ShortScreenForm : public StartupForm {
public:
    int screenHeight = 100000;

protected:
    int screenHeightTwips() const override { return screenHeight; }
};

class TitlePageTest : public ParamsFixture {
protected:
    void SetUp() override
    {
        ParamsFixture::SetUp();
        registerQuilloPaperBuilder(ObjectFactory::instance());
        ObjectFactory::instance().registerClass(QStringLiteral("QuilloFormatTurabian.Main2"), QString(), [this] {
            auto owned = std::make_unique<TitleModules>();
            owned->metadata = modules->metadata;
            return std::make_shared<RecordingStyleLibrary>(std::move(owned));
        });
        ObjectFactory::instance().registerClass(QString::fromLatin1(http::kProgId), QString(),
                                                [] { return std::make_shared<RecordingHttp>(); });
        RecordingHttp::browsed().clear();
        // A settings store that shares the recording tooltip.
        store->Quit();
        store = std::make_shared<properties::Main2>();
        store->Initialize(QStringLiteral("QuilloPaper"), tip, nullptr, nullptr);
        CommonPropertyFunctions::setProperties(paper::context(), store);
        newDocument();
        callback->onPaperParams = [this](std::shared_ptr<paper::PaperParams>& p) { p = params; };
        callback->onStartupFormOkWasClicked = [this](const ObjectPtr& b) {
            builder = std::dynamic_pointer_cast<builder::KwPDocument>(b);
        };
        callback->onShowHelp = [this](qint32 which) { helpTopics.push_back(which); };
        callback->onServiceSettings = [](addin::ProductInfoPtr& s) { s = std::make_shared<ServiceSettings>(); };
    }
    void TearDown() override
    {
        form.reset();
        ObjectFactory::instance().unregisterClass(QString::fromLatin1(http::kProgId));
        ParamsFixture::TearDown();
    }

    void open(StartupForm& f)
    {
        f.run(callback, QStringLiteral("QuilloPaper"), nullptr);
        QApplication::processEvents();
    }
    QString property(const QString& name) { return word->ActiveDocument()->BuiltInDocumentProperties(name)->Value(); }
    void setProperty(const QString& name, const QString& value)
    {
        word->ActiveDocument()->BuiltInDocumentProperties(name)->setValue(value);
    }
    // The user types `text` at the end of field i.
    void type(int i, const QString& text) { form->titleText(i)->insert(text); }
    QStringList shownCaptions()
    {
        QStringList captions;
        for (int i = 0; i < 7; ++i)
            if (form->titleLabel(i)->isVisibleTo(form.get()) && form->titleText(i)->isVisibleTo(form.get()))
                captions << form->titleLabel(i)->text();
        return captions;
    }
    int height() { return forms::windowHeightTwips(form.get()); }
    // A plain mouse move over `w` at its point `at`.
    static void hover(QWidget* w, QPoint at = {2, 2})
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    static void click(QWidget* w)
    {
        const QPointF at(2, 2), global(w->mapToGlobal(QPoint(2, 2)));
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }

    std::shared_ptr<TitlePageTooltip> tip = std::make_shared<TitlePageTooltip>();
    std::shared_ptr<paper::Callback> callback = std::make_shared<paper::Callback>();
    std::shared_ptr<StartupForm> form = std::make_shared<StartupForm>();
    std::shared_ptr<builder::KwPDocument> builder;
    std::vector<qint32> helpTopics;
};

TEST_F(TitlePageTest, FieldsFollowThePaperTypeWithRememberedValues)
{
    store->setGlobalUserValue(QStringLiteral("Course Code"), QStringLiteral("HIS 101"));
    store->setGlobalUserValue(QStringLiteral("Degree"), QStringLiteral("Master of Arts"));
    setProperty(QStringLiteral("Title"), QStringLiteral("On Method"));
    setProperty(QStringLiteral("Author"), QStringLiteral("A. Student"));
    open(*form);

    EXPECT_EQ(shownCaptions(), (QStringList{"Title", "Author", "Course Code"}));
    for (int i = 3; i < 7; ++i) {
        EXPECT_TRUE(form->titleLabel(i)->isHidden()) << i;
        EXPECT_TRUE(form->titleText(i)->isHidden()) << i;
        EXPECT_EQ(form->titleLabel(i)->text(), QString()) << i;
    }
    // Title from the document, Author from the document while the setting is
    // empty (and from then on the setting holds it), the rest from settings.
    EXPECT_EQ(form->titleText(0)->text(), QStringLiteral("On Method"));
    EXPECT_EQ(form->titleText(1)->text(), QStringLiteral("A. Student"));
    EXPECT_EQ(store->GlobalUserValue(QStringLiteral("Author")), QStringLiteral("A. Student"));
    EXPECT_EQ(store->GlobalUserValue(QStringLiteral("Title")), QString());
    EXPECT_EQ(form->titleText(2)->text(), QStringLiteral("HIS 101"));
    // Tips: a long one broken into lines, none, a short one as it stands.
    EXPECT_TRUE(forms::tag(form->titleText(0)).contains(QStringLiteral(" <br>")));
    EXPECT_EQ(forms::tag(form->titleText(0)).remove(QStringLiteral(" <br>")).remove(QLatin1Char(' ')),
              QString(kLongTip).remove(QLatin1Char(' ')));
    EXPECT_EQ(forms::tag(form->titleText(1)), QString());
    EXPECT_EQ(forms::tag(form->titleText(2)), QStringLiteral("Course code number"));

    form->PaperType_Click(1);
    EXPECT_EQ(shownCaptions(),
              (QStringList{"Title", "Author", "Degree", "Department", "Faculty", "College", "City, State"}));
    EXPECT_EQ(form->titleText(2)->text(), QStringLiteral("Master of Arts"));
    EXPECT_EQ(form->titleText(6)->text(), QString());
    type(6, QStringLiteral("Chicago, IL"));
    EXPECT_EQ(store->GlobalUserValue(QStringLiteral("City, State")), QStringLiteral("Chicago, IL"));

    form->PaperType_Click(0);
    EXPECT_EQ(shownCaptions(), (QStringList{"Title", "Author", "Course Code"}));
    EXPECT_TRUE(form->titleText(6)->isHidden());
    form->PaperType_Click(1);
    EXPECT_EQ(form->titleText(6)->text(), QStringLiteral("Chicago, IL"));
    EXPECT_TRUE(errors->questions.isEmpty());
    form->CancelButton_Click();
}

TEST_F(TitlePageTest, TypedEntriesAreKeptAsTypedAndCancelKeepsThem)
{
    open(*form);
    type(0, QStringLiteral("A Study"));
    type(1, QStringLiteral("B. Writer"));
    type(2, QStringLiteral("  his 202 "));
    EXPECT_EQ(property(QStringLiteral("Title")), QStringLiteral("A Study"));
    EXPECT_EQ(store->GlobalUserValue(QStringLiteral("Title")), QString());
    EXPECT_EQ(property(QStringLiteral("Author")), QStringLiteral("B. Writer"));
    EXPECT_EQ(store->GlobalUserValue(QStringLiteral("Author")), QStringLiteral("B. Writer"));
    // Leaving the field trims it, and the trimmed text is remembered.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(form->titleText(2), &out);
    EXPECT_EQ(form->titleText(2)->text(), QStringLiteral("his 202"));
    EXPECT_EQ(store->GlobalUserValue(QStringLiteral("Course Code")), QStringLiteral("his 202"));

    // Another window taking the focus, or the dialog being hidden, is not
    // leaving the field: nothing is trimmed then.
    type(1, QStringLiteral(" "));
    form->titleText(1)->setFocus();
    ASSERT_TRUE(form->titleText(1)->hasFocus());
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_FALSE(form->isActiveWindow());
    EXPECT_EQ(form->titleText(1)->text(), QStringLiteral("B. Writer "));
    QApplication::setActiveWindow(form.get());
    form->titleText(1)->setFocus();
    form->hide();
    EXPECT_EQ(form->titleText(1)->text(), QStringLiteral("B. Writer "));
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(form->isActiveWindow());
    // Moving on to the next field is.
    form->titleText(1)->setFocus();
    form->titleText(2)->setFocus();
    EXPECT_EQ(form->titleText(1)->text(), QStringLiteral("B. Writer"));

    form->CancelButton_Click();
    EXPECT_EQ(property(QStringLiteral("Title")), QStringLiteral("A Study"));
    EXPECT_EQ(store->GlobalUserValue(QStringLiteral("Author")), QStringLiteral("B. Writer"));
    EXPECT_FALSE(builder);

    // The next opening shows them again.
    open(*form);
    EXPECT_EQ(form->titleText(0)->text(), QStringLiteral("A Study"));
    EXPECT_EQ(form->titleText(2)->text(), QStringLiteral("his 202"));
    form->CancelButton_Click();
}

TEST_F(TitlePageTest, OkHandsTheEntriesToTheBuilder)
{
    open(*form);
    type(0, QStringLiteral("On Method"));
    type(1, QStringLiteral("A. Student"));
    type(2, QStringLiteral("his 101"));
    form->okButton()->click();

    ASSERT_TRUE(builder);
    const auto entries = builder->UserConfigurationValue();
    ASSERT_TRUE(entries);
    const VariantArray keys = entries->Keys();
    QStringList keyList;
    for (qint32 i = 0; i < qint32(keys.size()); ++i)
        keyList << keys(i).toString();
    EXPECT_EQ(keyList, (QStringList{"Title", "Author", "Course Code"}));
    EXPECT_EQ(builder->UserConfigurationValue(QStringLiteral("Title")), QStringLiteral("On Method"));
    EXPECT_EQ(builder->UserConfigurationValue(QStringLiteral("Author")), QStringLiteral("A. Student"));
    // The style's post-processing reaches the builder only.
    EXPECT_EQ(builder->UserConfigurationValue(QStringLiteral("Course Code")), QStringLiteral("HIS 101"));
    EXPECT_EQ(store->GlobalUserValue(QStringLiteral("Course Code")), QStringLiteral("his 101"));
    EXPECT_EQ(property(QStringLiteral("Title")), QStringLiteral("On Method"));
    EXPECT_EQ(property(QStringLiteral("Author")), QStringLiteral("A. Student"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

// A value typed by the user is never taken for the name of a setting: what
// a dependent field held is remembered apart, and found again from there.
TEST_F(TitlePageTest, RememberedEntriesKeepOutOfTheSettings)
{
    const QString productKey = QStringLiteral("SOFTWARE\\QuilloPaper");
    store->setGlobalUserValue(QStringLiteral("FormatType"), QStringLiteral("MLA"));
    store->setGlobalUserValue(QStringLiteral("rirTrace"), QStringLiteral("0"));
    open(*form);
    form->PaperType_Click(2);
    ASSERT_EQ(shownCaptions(), (QStringList{"Title", "Author"}));
    ASSERT_EQ(form->titleText(1)->text(), QString());

    // Typed titles that name settings show nothing of them...
    for (const QString& title : {QStringLiteral("FormatType"), QStringLiteral("rirTrace")}) {
        form->titleText(0)->clear();
        type(0, title);
        EXPECT_EQ(form->titleText(1)->text(), QString()) << "the setting " << title.toStdString() << " showed through";
    }
    // ... and change none of them.
    type(1, QStringLiteral("J. Doe"));
    form->okButton()->click();
    ASSERT_TRUE(builder);
    EXPECT_EQ(store->GlobalUserValue(QStringLiteral("rirTrace")), QStringLiteral("0"));
    EXPECT_EQ(ReadRegistryString(paper::context(), HKEY_CURRENT_USER, productKey, QStringLiteral("rirTrace")),
              QStringLiteral("0"));
    EXPECT_EQ(ReadRegistryString(paper::context(), HKEY_CURRENT_USER, StartupForm::titlePageMemoryKey(),
                                 QStringLiteral("rirTrace")),
              QStringLiteral("J. Doe"));

    // Next time, the same title fills in the empty Author it was handed on
    // with; an Author that holds text is left alone.
    open(*form);
    form->PaperType_Click(2);
    form->titleText(1)->clear();
    form->titleText(0)->clear();
    type(0, QStringLiteral("rirTrace"));
    EXPECT_EQ(form->titleText(1)->text(), QStringLiteral("J. Doe"));
    form->titleText(0)->clear();
    form->titleText(1)->setText(QStringLiteral("K. Roe"));
    type(0, QStringLiteral("rirTrace"));
    EXPECT_EQ(form->titleText(1)->text(), QStringLiteral("K. Roe"));
    EXPECT_TRUE(errors->questions.isEmpty());
    form->CancelButton_Click();
}

// How an instruction reads: the caption before the tip and the last
// backspace (blanks and control characters before it cut), the dependent
// field after a single backspace, the tip after "^^^". A field whose caption
// comes out empty ends what OK hands on; a dependent field's entry is
// remembered under the value the style made of the naming field's entry.
TEST_F(TitlePageTest, InstructionGrammarCaptionsTipsAndDependentFields)
{
    open(*form);
    form->PaperType_Click(3);
    struct Field {
        QString caption, tip;
    };
    const Field fields[] = {{QStringLiteral("Course Code"), QStringLiteral("Code tip")},
                            {QStringLiteral("Editor"), QString()},
                            {QStringLiteral("A") + kBackspace + QStringLiteral("B"), QString()},
                            {QString(), QStringLiteral("orphan tip")},
                            {QStringLiteral("After"), QString()}};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const bool shown = i < 5;
        EXPECT_EQ(form->titleLabel(i)->isVisibleTo(form.get()), shown);
        EXPECT_EQ(form->titleText(i)->isVisibleTo(form.get()), shown);
        EXPECT_EQ(form->titleLabel(i)->text(), shown ? fields[i].caption : QString());
        if (shown) {
            EXPECT_EQ(forms::tag(form->titleText(i)), fields[i].tip);
        }
    }

    type(0, QStringLiteral("his 101"));
    type(1, QStringLiteral("Dr. Lee"));
    type(4, QStringLiteral("later"));
    form->okButton()->click();
    ASSERT_TRUE(builder);
    const VariantArray keys = builder->UserConfigurationValue()->Keys();
    QStringList keyList;
    for (qint32 i = 0; i < qint32(keys.size()); ++i)
        keyList << keys(i).toString();
    EXPECT_EQ(keyList, (QStringList{QStringLiteral("Course Code"), QStringLiteral("Editor"), fields[2].caption}));
    EXPECT_EQ(ReadRegistryString(paper::context(), HKEY_CURRENT_USER, StartupForm::titlePageMemoryKey(),
                                 QStringLiteral("HIS 101")),
              QStringLiteral("Dr. Lee"));
    EXPECT_EQ(store->GlobalUserValue(QStringLiteral("Course Code")), QStringLiteral("his 101"));

    // The value the style made is what fills in the Editor next time.
    open(*form);
    form->PaperType_Click(3);
    form->titleText(1)->clear();
    form->titleText(0)->clear();
    type(0, QStringLiteral("HIS 101"));
    EXPECT_EQ(form->titleText(1)->text(), QStringLiteral("Dr. Lee"));
    EXPECT_TRUE(errors->questions.isEmpty());
    form->CancelButton_Click();
}

TEST_F(TitlePageTest, FoldingMovesTheBlocksAndSizesTheDialog)
{
    open(*form);
    QPushButton* sections = form->hideSectionsFrameButton();
    QPushButton* titlePage = form->hideTitlePageFrameButton();
    const QImage up = StartupForm::arrowGlyph(0), down = StartupForm::arrowGlyph(1);
    auto glyph = [](QPushButton* b) {
        return b->icon().pixmap(QSize(7, 6)).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    EXPECT_EQ(glyph(sections), up);
    EXPECT_EQ(glyph(titlePage), up);

    struct Step {
        QPushButton* button;
        int height, wrapperTop, buttonsTop;
        bool sectionsDown, titleDown;
    };
    const Step steps[] = {
        {sections, 6870, 2280, 3615, true, false},   // sections folded
        {sections, 9090, 4500, 3615, false, false},  // back at the designed place
        {titlePage, 5775, 4500, 300, false, true},   // title page folded
        {sections, 3555, 2280, 300, true, true},     // both folded
        {sections, 5775, 4500, 300, false, true},
        {titlePage, 9090, 4500, 3615, false, false},  // OK and Cancel below the hints again
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(n++);
        form->okButton()->clearFocus();
        s.button->click();
        EXPECT_EQ(height(), s.height);
        EXPECT_EQ(forms::topTwips(form->titlePageWrapperFrame()), s.wrapperTop);
        EXPECT_EQ(forms::topTwips(form->okButton()), s.buttonsTop);
        EXPECT_EQ(forms::topTwips(form->cancelButton()), s.buttonsTop);
        EXPECT_EQ(glyph(sections), s.sectionsDown ? down : up);
        EXPECT_EQ(glyph(titlePage), s.titleDown ? down : up);
        EXPECT_EQ(form->titleFrame()->isHidden(), s.titleDown);
        EXPECT_EQ(form->focusWidget(), form->okButton());
        // OK and Cancel stay inside the dialog.
        const QRect ok(form->okButton()->mapTo(form.get(), QPoint(0, 0)), form->okButton()->size());
        EXPECT_TRUE(form->rect().contains(ok));
        if (s.titleDown) {
            // The hint check box is out of view and keeps its value.
            EXPECT_GE(form->marlowHints()->mapTo(form.get(), QPoint(0, 0)).y(), form->height());
            EXPECT_TRUE(form->marlowHints()->isChecked());
        }
    }
    form->CancelButton_Click();
    // A new opening starts unfolded.
    form->hideTitlePageFrameButton()->click();
    open(*form);
    EXPECT_FALSE(form->titleFrame()->isHidden());
    EXPECT_EQ(forms::topTwips(form->okButton()), 3615);
    form->CancelButton_Click();
}

// A change of style keeps both blocks as they were: the new style's
// sections stay folded under the down arrow.
TEST_F(TitlePageTest, FoldStateSurvivesAChangeOfStyle)
{
    ObjectFactory::instance().registerClass(QStringLiteral("QuilloFormatMLA.Main2"), QString(), [] {
        return std::make_shared<RecordingStyleLibrary>(std::make_unique<SecondStyleModules>());
    });
    open(*form);
    QPushButton* sections = form->hideSectionsFrameButton();
    auto caption = [&] {
        tip->onScreen.clear();
        hover(sections);
        return tip->onScreen;
    };
    sections->click();
    ASSERT_EQ(height(), 6870);

    form->selectFormat(kSecondStyle);
    ASSERT_EQ(form->formatText(), kSecondStyle);
    EXPECT_EQ(shownCaptions(), (QStringList{"Title", "Author", "Instructor"}));
    EXPECT_EQ(caption(), QStringLiteral("Show sections frame"));
    EXPECT_TRUE(form->activeSectionsFrame()->isHidden());
    EXPECT_EQ(sections->icon().pixmap(QSize(7, 6)).toImage().convertToFormat(QImage::Format_ARGB32),
              StartupForm::arrowGlyph(1));
    EXPECT_EQ(forms::topTwips(form->titlePageWrapperFrame()), 2280);
    EXPECT_EQ(height(), 6870);

    // The next click unfolds the new style's sections.
    sections->click();
    EXPECT_FALSE(form->activeSectionsFrame()->isHidden());
    EXPECT_EQ(height(), 9090);
    EXPECT_EQ(caption(), QStringLiteral("Hide sections frame"));

    // The title-page block too stays folded.
    form->hideTitlePageFrameButton()->click();
    form->selectFormat(kStandInStyle);
    EXPECT_TRUE(form->titleFrame()->isHidden());
    EXPECT_EQ(forms::topTwips(form->okButton()), 300);
    EXPECT_EQ(height(), 5775);
    EXPECT_TRUE(errors->questions.isEmpty());
    form->CancelButton_Click();
    ObjectFactory::instance().unregisterClass(QStringLiteral("QuilloFormatMLA.Main2"));
}

TEST_F(TitlePageTest, FoldTipsTellTheStateBeforeTheClick)
{
    open(*form);
    QPushButton* sections = form->hideSectionsFrameButton();
    const qint32 hwnd = forms::handleOf(form.get());
    EXPECT_EQ(form->tooltipCaption(form->titleFrame(), QStringLiteral("title page")),
              QStringLiteral("Hide title page frame"));

    hover(sections);
    ASSERT_FALSE(tip->calls.empty());
    EXPECT_EQ(tip->calls.back().parent, hwnd);
    EXPECT_EQ(tip->calls.back().text, QStringLiteral("Hide sections frame"));
    EXPECT_FALSE(tip->calls.back().forceRedraw);
    EXPECT_EQ(tip->hides, 0) << "the surface below the button hid the tip";

    sections->click();
    EXPECT_EQ(tip->calls.back().text, QStringLiteral("Hide sections frame"));
    EXPECT_TRUE(tip->calls.back().forceRedraw);
    EXPECT_TRUE(tip->calls.back().addBackground);
    // Further moves leave the tip on screen as it is...
    hover(sections);
    EXPECT_EQ(tip->calls.back().text, QStringLiteral("Show sections frame"));
    EXPECT_EQ(tip->onScreen, QStringLiteral("Hide sections frame"));
    // ... until a move over OK hides it.
    hover(form->okButton());
    EXPECT_EQ(tip->onScreen, QString());
    hover(sections);
    EXPECT_EQ(tip->onScreen, QStringLiteral("Show sections frame"));

    // The title-page button, the step heading and the bare surface.
    hover(form->hideTitlePageFrameButton());
    hover(form->titleFrame()->parentWidget()->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly));
    EXPECT_EQ(tip->onScreen, QString());
    tip->onScreen = QStringLiteral("x");
    const QPoint bare(form->width() - 2, 15);
    ASSERT_EQ(form->childAt(bare), nullptr);
    hover(form.get(), bare);
    EXPECT_EQ(tip->onScreen, QString());

    // A title field with a tip shows it on its background; one without none.
    const size_t before = tip->calls.size();
    hover(form->titleText(1));
    EXPECT_EQ(tip->calls.size(), before);
    hover(form->titleText(2));
    ASSERT_EQ(tip->calls.size(), before + 1);
    EXPECT_EQ(tip->calls.back().text, QStringLiteral("Course code number"));
    EXPECT_TRUE(tip->calls.back().addBackground);
    form->CancelButton_Click();
    EXPECT_EQ(tip->onScreen, QString());
}

TEST_F(TitlePageTest, LinksOpenTheEditingPageAndAskForHelp)
{
    open(*form);
    click(form->editingLink());
    EXPECT_EQ(RecordingHttp::browsed(), QStringList{QStringLiteral("https://service.test/editing.cfm?whosMarlow=1")});
    EXPECT_EQ(form->editingURL(), QStringLiteral("https://service.test/editing.cfm?whosMarlow=1"));
    click(form->helpLink());
    EXPECT_EQ(helpTopics, std::vector<qint32>{2});
    EXPECT_EQ(form->editingLink()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(form->helpLink()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(errors->questions.isEmpty());
    form->CancelButton_Click();
}

TEST_F(TitlePageTest, ShortScreensFoldTheDialogOnActivation)
{
    struct Case {
        int screen;
        bool titleFolded, sectionsFolded;
        int height;
    };
    // The designed dialog is a little over 8670 twips high.
    const Case cases[] = {
        {20000, false, false, -1},
        {7000, true, false, 5775},
        {5000, true, true, 3555},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        auto shortForm = std::make_shared<ShortScreenForm>();
        shortForm->screenHeight = c.screen;
        open(*shortForm);
        ASSERT_TRUE(shortForm->isActiveWindow());
        EXPECT_EQ(shortForm->titleFrame()->isHidden(), c.titleFolded);
        // Each fold forced its tip.
        QStringList forced;
        for (const auto& call : tip->calls)
            if (call.forceRedraw)
                forced << call.text;
        QStringList expected;
        if (c.titleFolded)
            expected << QStringLiteral("Hide title page frame");
        if (c.sectionsFolded)
            expected << QStringLiteral("Hide sections frame");
        EXPECT_EQ(forced, expected);
        tip->calls.clear();
        EXPECT_EQ(forms::topTwips(shortForm->titlePageWrapperFrame()), c.sectionsFolded ? 2280 : 4500);
        if (c.height > 0) {
            EXPECT_EQ(forms::windowHeightTwips(shortForm.get()), c.height);
        }
        shortForm->CancelButton_Click();
    }

    // A block the user folded is not unfolded again when the dialog comes
    // back on a short screen: the other one folds.
    auto shortForm = std::make_shared<ShortScreenForm>();
    open(*shortForm);
    shortForm->hideTitlePageFrameButton()->click();
    ASSERT_EQ(forms::windowHeightTwips(shortForm.get()), 5775);
    shortForm->screenHeight = 5000;
    QEvent activated(QEvent::ActivationChange);
    QApplication::sendEvent(shortForm.get(), &activated);
    EXPECT_TRUE(shortForm->titleFrame()->isHidden());
    EXPECT_EQ(forms::windowHeightTwips(shortForm.get()), 3555);
    EXPECT_TRUE(errors->questions.isEmpty());
    shortForm->CancelButton_Click();
}

TEST(StartupTitlePageGlyphs, ArrowsPointUpAndDown)
{
    // Rows 2 to 5 hold 1, 3, 5 and 7 black pixels, centred; rows 0 and 1
    // are transparent.
    for (int index = 0; index < 2; ++index) {
        const QImage glyph = StartupForm::arrowGlyph(index);
        ASSERT_EQ(glyph.size(), QSize(7, 6));
        for (int y = 0; y < 6; ++y) {
            QString row;
            for (int x = 0; x < 7; ++x)
                row += glyph.pixelColor(x, y).alpha() == 0 ? QLatin1Char('.') : QLatin1Char('#');
            const int width = y < 2 ? 0 : (index == 0 ? 2 * (y - 2) + 1 : 7 - 2 * (y - 2));
            const int left = (7 - width) / 2;
            const QString expected = QString(left, QLatin1Char('.')) + QString(width, QLatin1Char('#')) +
                                     QString(7 - width - left, QLatin1Char('.'));
            EXPECT_EQ(row, expected) << index << " row " << y;
        }
    }
}

// The dialog with the Turabian style in its four fold states: every shown
// control of the title-page block inside the dialog, none overlapping
// another. QUILLO_GRAB_DIR keeps the pictures.
TEST_F(TitlePageTest, TurabianDialogInEveryFoldState)
{
    registerQuilloFormatTurabian(ObjectFactory::instance());
    open(*form);
    form->PaperType_Click(1);
    const QString grabs = qEnvironmentVariable("QUILLO_GRAB_DIR");
    struct State {
        const char* name;
        QPushButton* click;
    };
    const State states[] = {{"unfolded", nullptr},
                            {"sections-folded", form->hideSectionsFrameButton()},
                            {"both-folded", form->hideTitlePageFrameButton()},
                            {"title-folded", form->hideSectionsFrameButton()}};
    for (const State& s : states) {
        SCOPED_TRACE(s.name);
        if (s.click)
            s.click->click();
        const QImage image = form->grab().toImage();
        ASSERT_FALSE(image.isNull());
        if (!grabs.isEmpty())
            image.save(QDir(grabs).filePath(QStringLiteral("startup-%1.png").arg(QLatin1String(s.name))));
        QList<QWidget*> controls;
        for (QWidget* w : form->titlePageWrapperFrame()->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(form.get()) || w->metaObject() == &QFrame::staticMetaObject)
                continue;
            if (rectInForm(form.get(), w).top() >= form->height())
                continue;  // folded out of view
            controls << w;
        }
        expectInsideAndApart(form.get(), controls);
    }
    form->CancelButton_Click();
}

}  // namespace
}  // namespace quillo::test

namespace quillo::test {
namespace {

// The typed entries reach the Turabian title page that the paper library
// builds from the handed-over builder.
TEST_F(TitlePageTest, TurabianTitlePageCarriesTheTypedEntries)
{
    registerQuilloFormatTurabian(ObjectFactory::instance());
    callback->onStartupFormOkWasClicked = [this](const ObjectPtr& b) {
        builder = std::dynamic_pointer_cast<builder::KwPDocument>(b);
        auto style =
            std::dynamic_pointer_cast<styles::Main2>(CommonPropertyFunctions::formatter(paper::context(), QString()));
        ASSERT_TRUE(style && builder);
        style->Execute(QStringLiteral("InitializeBuilder"), Variant(b));
        builder->buildDocument(true, params, QStringLiteral("QuilloPaper"));
    };
    open(*form);
    ASSERT_EQ(shownCaptions(), (QStringList{"Title", "Author", "Course Code"}));
    type(0, QStringLiteral("Rivers of the Lowlands"));
    type(1, QStringLiteral("Ann Student"));
    type(2, QStringLiteral("GEO 210"));
    form->okButton()->click();
    ASSERT_TRUE(builder);
    const QString text = word->ActiveDocument()->Content()->Text();
    EXPECT_TRUE(text.contains(QStringLiteral("Rivers of the Lowlands"), Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ann Student"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("GEO 210"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("[THE TITLE OF YOUR PAPER]"))) << text.toStdString();
    EXPECT_EQ(property(QStringLiteral("Title")), QStringLiteral("Rivers of the Lowlands"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

}  // namespace
}  // namespace quillo::test

namespace quillo::test {
namespace {

// Without a document, Title reads as empty and what is typed into it is
// kept nowhere; Author lives in the user setting alone.
TEST_F(TitlePageTest, WithoutADocumentTitleIsKeptNowhere)
{
    store->setGlobalUserValue(QStringLiteral("Author"), QStringLiteral("A. Student"));
    word->ActiveDocument()->Close();
    ASSERT_EQ(word->Documents()->Count(), 0);
    open(*form);
    EXPECT_EQ(form->titleText(0)->text(), QString());
    EXPECT_EQ(form->titleText(1)->text(), QStringLiteral("A. Student"));
    type(0, QStringLiteral("Lost Words"));
    type(1, QStringLiteral(" Jr."));
    EXPECT_EQ(store->GlobalUserValue(QStringLiteral("Title")), QString());
    EXPECT_EQ(store->GlobalUserValue(QStringLiteral("Author")), QStringLiteral("A. Student Jr."));
    EXPECT_TRUE(errors->questions.isEmpty());
    form->CancelButton_Click();
}

}  // namespace
}  // namespace quillo::test

namespace quillo::test {
namespace {

// The Turabian title-page fields of each paper type, loaded from what was
// remembered, each caption clear of its field.
TEST_F(TitlePageTest, TurabianFieldsPerPaperType)
{
    registerQuilloFormatTurabian(ObjectFactory::instance());
    setProperty(QStringLiteral("Title"), QStringLiteral("On Rivers"));
    const QStringList remembered = {QStringLiteral("Author"),      QStringLiteral("Course Code"),
                                    QStringLiteral("Degree"),      QStringLiteral("Department"),
                                    QStringLiteral("Faculty"),     QStringLiteral("College"),
                                    QStringLiteral("City, State"), QStringLiteral("Journal"),
                                    QStringLiteral("Editor"),      QStringLiteral("Research Institution")};
    for (const QString& key : remembered)
        store->setGlobalUserValue(key, key + QStringLiteral(" value"));
    open(*form);
    const QStringList postgrad = {"Title", "Author", "Degree", "Department", "Faculty", "College", "City, State"};
    const QStringList cases[] = {{"Title", "Author", "Course Code"},
                                 postgrad,
                                 postgrad,
                                 {"Title", "Author", "Journal", "Editor", "Research Institution"}};
    for (int p = 3; p >= 0; --p) {
        SCOPED_TRACE(p);
        form->PaperType_Click(p);
        ASSERT_EQ(shownCaptions(), cases[p]);
        for (int i = 0; i < int(cases[p].size()); ++i) {
            SCOPED_TRACE(cases[p][i].toStdString());
            EXPECT_EQ(form->titleText(i)->text(),
                      i == 0 ? QStringLiteral("On Rivers") : cases[p][i] + QStringLiteral(" value"));
            EXPECT_EQ(forms::tag(form->titleText(i)), QString());
            EXPECT_LT(form->titleLabel(i)->geometry().right(), form->titleText(i)->x());
        }
    }
    EXPECT_TRUE(errors->questions.isEmpty());
    form->CancelButton_Click();
}

// The step headings name the document; each etched rule then starts 2
// points right of its heading and keeps its other end. A heading that
// already reads so is left alone.
TEST_F(TitlePageTest, StepHeadingsNameTheDocumentAndMoveTheirRules)
{
    TempDir dir;
    word->ActiveDocument()->SaveAs(dir.file(QStringLiteral("Field notes on rivers.docx")));
    ASSERT_EQ(word->ActiveDocument()->Name(), QStringLiteral("Field notes on rivers.docx"));
    // The rule right of a heading, on the dialog's surface.
    auto ruleOf = [](QWidget* dialog, const QLabel* heading) -> QFrame* {
        for (QFrame* f : dialog->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly))
            if (f->frameShape() == QFrame::HLine && f->x() > heading->x() &&
                f->geometry().center().y() >= heading->y() &&
                f->geometry().center().y() <= heading->geometry().bottom())
                return f;
        return nullptr;
    };
    auto heading = [](QWidget* dialog, const QString& startsWith) -> QLabel* {
        for (QLabel* l : dialog->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (l->text().startsWith(startsWith))
                return l;
        return nullptr;
    };
    const StartupForm design;
    open(*form);
    const struct {
        QString start, caption;
    } cases[] = {{QStringLiteral("Add "), QStringLiteral("Add QuilloPaper to Field notes on rivers.docx")},
                 {QStringLiteral("Step 2"),
                  QStringLiteral("Step 2: Choose which sections to insert into Field notes on rivers.docx")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        QLabel* label = heading(form.get(), c.start);
        QLabel* designLabel = heading(const_cast<StartupForm*>(&design), c.start);
        ASSERT_TRUE(label && designLabel);
        EXPECT_EQ(label->text(), c.caption);
        EXPECT_GT(label->width(), designLabel->width());
        QFrame* rule = ruleOf(form.get(), label);
        QFrame* designRule = ruleOf(const_cast<StartupForm*>(&design), designLabel);
        ASSERT_TRUE(rule && designRule);
        EXPECT_EQ(rule->x(), label->x() + label->width() + forms::twipsToPixels(40));
        EXPECT_EQ(rule->geometry().right(), designRule->geometry().right());
    }

    // Opened again on the same document while it is open: the headings
    // already read so and are not touched.
    QLabel* label = heading(form.get(), QStringLiteral("Add "));
    label->resize(10, label->height());
    open(*form);
    EXPECT_EQ(label->width(), 10);
    EXPECT_TRUE(errors->questions.isEmpty());
    form->CancelButton_Click();
}

}  // namespace
}  // namespace quillo::test
