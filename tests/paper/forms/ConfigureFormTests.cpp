// The configuration dialog: what OK hands back to the paper parameters, the
// top-margin check, Cancel and the close box, the outline and bookmark
// display, the margin boxes' marking, the heading editor, the tips and the
// help link.
#include "tests/paper/params/ParamsFixture.h"
#include "tests/support/LayoutChecks.h"

#include "addin/ProductInfo.h"
#include "paper/forms/ConfigureForm.h"
#include "paper/forms/StartupForm.h"
#include "paper/main/Callback.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/WindowHandles.h"
#include "platform/host/DocumentWindow.h"
#include "services/tooltip/Tooltip.h"
#include "styles/turabian/Library.h"
#include "tests/support/RunProgram.h"
#include "tests/support/StyleSetting.h"
#include "tests/support/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace quillo::test {
namespace {

using paper::ConfigureForm;

const QString kMark = QStringLiteral("\"");

// The shared tooltip: records what it is asked to show and hide.
class ConfigureFormTooltip : public tooltip::IMain2 {
public:
    void Initialize(const QString&, const QString&, const QString&) override {}
    std::shared_ptr<tooltip::IMain2> Clone() override { return {}; }
    void setHasTail(bool) override {}
    void setTooltipIconIndex(qint16) override {}
    void Show(qint32 parentHwnd, const QString& text, bool addBackground, bool forceRedraw, bool hideWhenMouseMoves,
              qint16 x, qint16 y) override
    {
        shown << text;
        hwnds << parentHwnd;
        defaults = defaults && addBackground && !forceRedraw && !hideWhenMouseMoves && x == -1 && y == -1;
        showing = true;
    }
    void setHoverListener(const ObjectPtr&, qint32&) override {}
    void Hide(bool) override
    {
        ++hides;
        showing = false;
    }
    QString TooltipBackground(const QString& str) override { return str; }

    QStringList shown;
    QList<qint32> hwnds;
    bool defaults = true;
    bool showing = false;
    int hides = 0;
};

class FakeProductInfo : public addin::IProductInfo {
public:
    QString productName() const override { return QStringLiteral("QuilloPaper"); }
    QString toCaption() const override { return productName(); }
    std::shared_ptr<Picture> TopLeftFormIcon() const override { return {}; }
    std::shared_ptr<Picture> icon() const override { return {}; }
    QString WebsiteAddress(bool, const QString& page) const override { return QStringLiteral("https://x/") + page; }
    void ShowAbout() override {}
    void BrowseQuilloSupport() override {}
    bool QuilloXRayEnabled() const override { return false; }
    void setQuilloXRayEnabled(bool) override {}
};

// Pins the locale the margin texts are read and written in.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(previous); }

private:
    QLocale previous;
};

bool isRed(const QLineEdit* box) { return box->palette().color(QPalette::Text) == QColor(255, 0, 0); }

// Typing into a box: it takes the focus and its text changes (running its
// Change handling); leaving it moves the focus elsewhere.
void type(QLineEdit* box, const QString& text)
{
    box->setFocus();
    forms::setText(box, text);
}

void pressEnter(QWidget* focused)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(focused, &press);
}

class ConfigureFormTest : public ParamsFixture {
protected:
    void SetUp() override
    {
        ParamsFixture::SetUp();
        store->Quit();
        store->Initialize(QStringLiteral("QuilloPaper"), tip, nullptr, nullptr);
        newDocument();
        callback->onShowHelp = [this](qint32 which) { helps << which; };
    }
    void TearDown() override
    {
        form.reset();
        ParamsFixture::TearDown();
    }

    // Runs the dialog; `inside` acts while it is open. A dialog that
    // `inside` leaves open is cancelled afterwards (and `leftOpen` says so).
    bool runWith(const std::function<void()>& inside, const QString& format = kStandInStyle)
    {
        leftOpen = false;
        QTimer::singleShot(0, form.get(), [this, inside] {
            // The dialog is the active window, so that focus moves between
            // its controls as the user's would.
            form->activateWindow();
            QApplication::processEvents();
            active = QApplication::activeWindow() == form.get();
            inside();
            if (form->isVisible()) {
                leftOpen = true;
                form->CancelButton_Click();
            }
        });
        return form->run(params, format, info, callback);
    }
    host::DocumentWindow* window() { return word->windowOf(word->ActiveDocument()); }

    // The margin texts' cases hold for a "." locale.
    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    std::shared_ptr<ConfigureFormTooltip> tip = std::make_shared<ConfigureFormTooltip>();
    std::shared_ptr<FakeProductInfo> info = std::make_shared<FakeProductInfo>();
    std::shared_ptr<paper::Callback> callback = std::make_shared<paper::Callback>();
    std::shared_ptr<ConfigureForm> form = std::make_shared<ConfigureForm>();
    QList<qint32> helps;
    bool leftOpen = false;
    bool active = false;
};

TEST_F(ConfigureFormTest, OkHandsTheDialogsValuesBack)
{
    window()->View()->setDisplayPageBoundaries(false);
    bool modal = false;
    QString caption;
    QStringList texts;
    const bool accepted = runWith([&] {
        modal = form->isModal() && form->isVisible();
        caption = form->windowTitle();
        for (int i = 0; i < 5; ++i)
            texts << form->Margin(i)->text();
        // The style sets the page numbers at the upper right and allows
        // neither centred position.
        EXPECT_TRUE(form->pageUpperRight()->isChecked());
        EXPECT_FALSE(form->pageCenter()->isEnabled());
        EXPECT_FALSE(form->pageBottomCenter()->isEnabled());
        EXPECT_TRUE(form->okButton()->isEnabled());
        type(form->Margin(2), QStringLiteral("1.5"));
        form->Margin(3)->setFocus();  // leaving the box completes its text
        EXPECT_EQ(form->Margin(2)->text(), QStringLiteral("1.5\""));
        forms::setValue(form->doubleSpaceReferences(), true);
        form->okButton()->click();
    });
    EXPECT_TRUE(accepted);
    EXPECT_FALSE(leftOpen);
    EXPECT_TRUE(active);
    EXPECT_TRUE(modal);
    EXPECT_EQ(caption, QStringLiteral("Configure QuilloPaper"));
    EXPECT_EQ(texts, (QStringList{"1\"", "1\"", "1\"", "1\"", "2\""}));
    const Array<float> m = params->margins();
    EXPECT_EQ((QList<float>{m(0), m(1), m(2), m(3), m(4), m(5)}), (QList<float>{72, 72, 108, 72, 144, 72}));
    EXPECT_TRUE(params->PageAtRight());
    EXPECT_FALSE(params->PageAtBottom());
    EXPECT_TRUE(params->DoubleSpaceReferences());
    // The reference spacing and contents flags come from the style's entries
    // 8 ("True"), 9 ("False") and 10 ("True").
    EXPECT_TRUE(params->SpaceBeforeReferences());
    EXPECT_FALSE(params->SpaceAfterReferences());
    EXPECT_TRUE(params->UpdateTOCWithChapterNames());
    EXPECT_FALSE(params->NumberReferences());
    // Style, output type and paper type stay.
    EXPECT_EQ(params->formatTypeOfRecord(), kStandInStyle);
    EXPECT_EQ(params->outputType(), QStringLiteral("footnote"));
    EXPECT_EQ(params->PaperType(), 0);
    EXPECT_EQ(form->params(), nullptr);
    EXPECT_TRUE(window()->View()->DisplayPageBoundaries());
    // Only the parameters changed: storing them is the caller's part.
    EXPECT_EQ(variable(QStringLiteral("MarginTop")), QStringLiteral("<none>"));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ConfigureFormTest, TopMarginOfTheRestMayNotExceedTheStart)
{
    struct Case {
        const char* start;
        const char* rest;
        bool accepted;
    };
    const Case cases[] = {{"1\"", "1.5\"", false}, {"1.5\"", "1.5\"", true}, {"2 \"", "1\"", true}};
    for (const Case& c : cases) {
        boxes.clear();
        const bool accepted = runWith([&] {
            type(form->Margin(4), QString::fromLatin1(c.start));
            type(form->Margin(0), QString::fromLatin1(c.rest));
            form->okButton()->setFocus();
            form->okButton()->click();
        });
        EXPECT_EQ(accepted, c.accepted) << c.rest;
        if (c.accepted) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        EXPECT_TRUE(leftOpen);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, QStringLiteral("Invalid margin"));
        EXPECT_EQ(boxes[0].buttons, host::vbExclamation | host::vbOKOnly);
        EXPECT_EQ(boxes[0].prompt,
                  QStringLiteral("The \"Rest of the section\" Top margin (1.5\") cannot be\r\nlarger than the \"Start "
                                 "of a major section\" Top margin (1\")"));
        // Nothing changed: the margins are the style's.
        EXPECT_EQ(params->Margin(0), 72);
        EXPECT_EQ(params->Margin(4), 144);
    }
    // The last case's values were handed back.
    EXPECT_EQ(params->Margin(4), 144);
    EXPECT_EQ(params->Margin(0), 72);
}

TEST_F(ConfigureFormTest, StoredOutlineShowsAtLoadAndCancelGoesBackToTheStoredSettings)
{
    params->Initialize(72, 72, 72, 72, 72, 72, true, false, false, false, true, true,
                       Variant(StringArray::fromList({"", "", "", "", ""})), false, false, false, false, false,
                       QStringLiteral("Other"), QStringLiteral("footnote"), 0);
    ASSERT_FALSE(window()->DocumentMap());

    bool mapAtLoad = false;
    EXPECT_FALSE(runWith([&] { mapAtLoad = window()->DocumentMap(); }));
    EXPECT_TRUE(mapAtLoad);
    EXPECT_TRUE(window()->DocumentMap());  // untouched boxes: left as loaded

    // Only the bookmark box changes, and the window's outline was hidden
    // meanwhile: Cancel sets both back to the stored settings.
    bool bookmarksWhileOpen = false;
    EXPECT_FALSE(runWith([&] {
        forms::setValue(form->showQuickBookmarkCheckBox(), true);
        bookmarksWhileOpen = window()->View()->ShowBookmarks();
        window()->setDocumentMap(false);
        form->cancelButton()->click();
    }));
    EXPECT_FALSE(leftOpen);
    EXPECT_TRUE(bookmarksWhileOpen);
    EXPECT_FALSE(window()->View()->ShowBookmarks());
    EXPECT_TRUE(window()->DocumentMap());
    EXPECT_EQ(form->params(), nullptr);

    // The close box is Cancel: false, the window set back, the tip hidden.
    const int hidesBefore = tip->hides;
    EXPECT_FALSE(runWith([&] {
        forms::setValue(form->showOutlineCheckBox(), false);
        EXPECT_FALSE(window()->DocumentMap());
        form->close();
        EXPECT_FALSE(form->isVisible());
    }));
    EXPECT_FALSE(leftOpen);
    EXPECT_TRUE(window()->DocumentMap());
    EXPECT_GT(tip->hides, hidesBefore);
    // Escape is Cancel too.
    EXPECT_FALSE(runWith([&] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &escape);
    }));
    EXPECT_FALSE(leftOpen);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ConfigureFormTest, EnterPressesTheFocusedButtonAndOtherwiseOk)
{
    // Enter on a focused button presses that button; with the focus
    // anywhere else it presses OK.
    struct Case {
        const char* focus;
        bool accepted;
    };
    const Case cases[] = {{"cancel", false}, {"ok", true}, {"outline", true}, {"bold", true}};
    for (const Case& c : cases) {
        const QString focus = QString::fromLatin1(c.focus);
        const bool accepted = runWith([&] {
            QWidget* target = focus == QLatin1String("cancel")    ? static_cast<QWidget*>(form->cancelButton())
                              : focus == QLatin1String("ok")      ? static_cast<QWidget*>(form->okButton())
                              : focus == QLatin1String("outline") ? static_cast<QWidget*>(form->showOutlineCheckBox())
                                                                  : static_cast<QWidget*>(form->fontCheckBox(0));
            target->setFocus();
            pressEnter(target);
        });
        EXPECT_EQ(accepted, c.accepted) << c.focus;
        EXPECT_FALSE(leftOpen) << c.focus;
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

// The paper library unloads its forms when the document closes: an open
// dialog is cancelled, and an unloaded one no longer holds the callback.
TEST_F(ConfigureFormTest, UnloadingCancelsAnOpenDialogAndDropsTheCallback)
{
    bool helpWhileOpen = false;
    EXPECT_FALSE(runWith([&] {
        form->helpLink_Click();
        helpWhileOpen = helps == QList<qint32>{2};
        form->unload();
    }));
    EXPECT_FALSE(leftOpen);
    EXPECT_TRUE(helpWhileOpen);
    EXPECT_EQ(form->params(), nullptr);
    form->helpLink_Click();
    EXPECT_EQ(helps, QList<qint32>{2});
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ConfigureFormTest, WithoutADocumentTheDisplayBoxesTouchNoWindow)
{
    params->Initialize(72, 72, 72, 72, 144, 108, true, false, true, false, false, false,
                       Variant(StringArray::fromList({"", "", "", "", ""})), false, false, false, false, false,
                       kStandInStyle, QStringLiteral("footnote"), 0);
    word->ActiveDocument()->Close();
    ASSERT_EQ(word->Documents()->Count(), 0);
    bool outlineChecked = false;
    EXPECT_FALSE(runWith([&] {
        outlineChecked = form->showOutlineCheckBox()->isChecked();
        forms::setValue(form->showQuickBookmarkCheckBox(), true);
        form->cancelButton()->click();
    }));
    EXPECT_TRUE(outlineChecked);
    EXPECT_FALSE(leftOpen);
    EXPECT_TRUE(runWith([&] {
        forms::setValue(form->showOutlineCheckBox(), false);
        form->okButton()->click();
    }));
    EXPECT_FALSE(params->showOutline());
    EXPECT_TRUE(params->PageAtRight());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ConfigureFormTest, PostgraduateLeftMarginAndCentredPositionOnADisabledOption)
{
    // A master's thesis in a style that cannot centre page numbers, stored
    // with neither upper right nor bottom centre: "Upper center" is selected
    // though disabled, and OK keeps it.
    CommonPropertyFunctions::setPaperType(paper::context(), 1);
    modules->metadata->setItem(Variant(qint32(1)), Variant(QStringLiteral("True")));
    QString left;
    bool centreSelected = false;
    EXPECT_TRUE(runWith([&] {
        left = form->Margin(1)->text();
        centreSelected = form->pageCenter()->isChecked() && !form->pageCenter()->isEnabled();
        type(form->Margin(1), QStringLiteral("1.25"));
        form->Margin(2)->setFocus();
        form->okButton()->click();
    }));
    EXPECT_EQ(left, QStringLiteral("1.5\""));
    EXPECT_TRUE(centreSelected);
    EXPECT_EQ(params->Margin(1), 90);
    EXPECT_EQ(params->Margin(5), 90);
    EXPECT_EQ(params->PaperType(), 1);
    EXPECT_FALSE(params->PageAtRight());
    EXPECT_FALSE(params->PageAtBottom());
    EXPECT_FALSE(params->pageNumberCanBeCentered());
}

TEST(ConfigureFormMargins, DisplayInInches)
{
    const LocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::pair<float, const char*> cases[] = {{0, "0"},      {72, "1"},   {90, "1.25"}, {54, "0.75"},
                                                   {100, "1.39"}, {9, "0.12"}, {27, "0.38"}, {-0.1f, "0"},
                                                   {7200, "100"}, {108, "1.5"}};
    for (const auto& [points, text] : cases)
        EXPECT_EQ(ConfigureForm::GetMarginString(points), QString::fromLatin1(text) + kMark) << points;
}

class MarginBoxTest : public ConfigureFormTest {
protected:
    void SetUp() override
    {
        ConfigureFormTest::SetUp();
        for (int i = 0; i < 5; ++i)
            forms::setText(form->Margin(i), QStringLiteral("1\""));
    }
    QLineEdit* box(int i) { return form->Margin(i); }
};

TEST_F(MarginBoxTest, LeavingABoxMarksItAndSetsOk)
{
    struct Case {
        const char* typed;
        const char* left;  // the text after leaving
        bool valid;
    };
    const Case cases[] = {
        {"1.5", "1.5\"", true},       {"1.5\"", "1.5\"", true},    {"  2  ", "2\"", true},
        {"2 \"", "2 \"", true},       {"+1", "+1\"", true},        {"-1", "-1\"", false},
        {"-0", "0\"", true},          {"- 0.00", "0.00\"", true},  {"1,5", "1,5\"", false},
        {"abc", "abc\"", false},      {"1\"5", "1\"5\"", false},   {"", "\"", false},
        {"1e39", "1e39\"", false},    {"1,000", "1,000\"", false}, {"&H10", "&H10\"", false},
        {"0", "0\"", true},           {".5", ".5\"", true},        {"1.", "1.\"", true},
        {"2.5e-1", "2.5e-1\"", true}, {"1e", "1e\"", false},       {"1e37", "1e37\"", false},
        {"1e36", "1e36\"", true},
    };
    for (const Case& c : cases) {
        forms::setText(box(0), QString::fromLatin1(c.typed));
        form->HandleTextFieldExit(box(0));
        EXPECT_EQ(box(0)->text(), QString::fromUtf8(c.left)) << c.typed;
        EXPECT_EQ(isRed(box(0)), !c.valid) << c.typed;
        EXPECT_EQ(form->okButton()->isEnabled(), c.valid) << c.typed;
    }
    forms::setText(box(0), QStringLiteral("1.5\""));
    EXPECT_EQ(form->asPoints(box(0)), 108);
    forms::setText(box(0), QStringLiteral("2 \""));
    EXPECT_EQ(form->asPoints(box(0)), 144);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(MarginBoxTest, TypingTurnsBlackOnlyForANumberAndOkWaitsForTheLastRedBox)
{
    forms::setText(box(0), QStringLiteral("abc"));
    form->HandleTextFieldExit(box(0));
    forms::setText(box(1), QStringLiteral("-2"));
    form->HandleTextFieldExit(box(1));
    ASSERT_TRUE(isRed(box(0)) && isRed(box(1)));
    EXPECT_FALSE(form->okButton()->isEnabled());

    // Typing text that is no number changes nothing.
    forms::setText(box(0), QStringLiteral("xyz"));
    EXPECT_TRUE(isRed(box(0)));
    // A valid value in one box while another is red: OK stays disabled.
    forms::setText(box(0), QStringLiteral("1.2"));
    EXPECT_FALSE(isRed(box(0)));
    EXPECT_FALSE(form->okButton()->isEnabled());
    // Correcting the last red box enables OK while the user is still typing.
    forms::setText(box(1), QStringLiteral("2"));
    EXPECT_FALSE(isRed(box(1)));
    EXPECT_TRUE(form->okButton()->isEnabled());
    // The other box was completed by the check on leaving that OK ran on it.
    EXPECT_EQ(box(0)->text(), QStringLiteral("1.2\""));
}

TEST_F(MarginBoxTest, TheUsersDecimalSeparatorAndThePointAreBothRead)
{
    const LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ConfigureForm::GetMarginString(90), QStringLiteral("1,25\""));
    for (const char* typed : {"1,5", "1.5", "1,5\""}) {
        forms::setText(box(0), QString::fromLatin1(typed));
        form->HandleTextFieldExit(box(0));
        EXPECT_FALSE(isRed(box(0))) << typed;
        EXPECT_TRUE(form->okButton()->isEnabled()) << typed;
        EXPECT_EQ(form->asPoints(box(0)), 108) << typed;
    }
    // A thousands separator is no decimal separator.
    forms::setText(box(0), QStringLiteral("1.000,5"));
    form->HandleTextFieldExit(box(0));
    EXPECT_TRUE(isRed(box(0)));
    // What a box shows in this locale passes its own check.
    forms::setText(box(0), ConfigureForm::GetMarginString(100));
    form->HandleTextFieldExit(box(0));
    EXPECT_FALSE(isRed(box(0)));
    EXPECT_EQ(box(0)->text(), QStringLiteral("1,39\""));
}

TEST_F(ConfigureFormTest, EnterChecksTheFocusedBoxBeforeOk)
{
    bool stayedOpen = false, okDisabled = false, marked = false;
    QString markedText;
    const bool accepted = runWith([&] {
        type(form->Margin(2), QStringLiteral("abc"));
        pressEnter(form->Margin(2));
        stayedOpen = form->isVisible();
        okDisabled = !form->okButton()->isEnabled();
        marked = isRed(form->Margin(2));
        markedText = form->Margin(2)->text();
        // Corrected without leaving the box, without the inch mark: Enter
        // completes it and reads 1.5 inches, not 1.
        type(form->Margin(2), QStringLiteral("1.5"));
        pressEnter(form->Margin(2));
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(okDisabled);
    EXPECT_TRUE(marked);
    EXPECT_EQ(markedText, QStringLiteral("abc\""));
    EXPECT_TRUE(accepted);
    EXPECT_EQ(params->Margin(2), 108);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ConfigureFormTest, OkNeverReadsATextThatFailsTheCheck)
{
    // A box set by code (never left) that holds no valid margin, or a
    // number beyond the single-precision range: OK marks it and waits.
    for (const char* text : {"abc", "1e39"}) {
        bool stayedOpen = false;
        runWith([&] {
            forms::setText(form->Margin(3), QString::fromLatin1(text));
            form->okButton()->setFocus();
            form->OkButton_Click();
            stayedOpen = form->isVisible() && isRed(form->Margin(3)) && !form->okButton()->isEnabled();
        });
        EXPECT_TRUE(stayedOpen) << text;
        EXPECT_EQ(params->Margin(3), 72);
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

// From the start-up dialog's "Configure..." button: the dialog edits the
// shared parameters for the style chosen there, and nothing reaches the
// document.
TEST_F(ConfigureFormTest, StartupDialogsConfigureButtonEditsTheSharedParameters)
{
    callback->onPaperParams = [this](std::shared_ptr<paper::PaperParams>& p) { p = params; };
    callback->onConfigureForm = [this](std::shared_ptr<paper::IConfigureForm>& f) { f = form; };
    callback->onServiceSettings = [this](addin::ProductInfoPtr& p) { p = info; };
    paper::StartupForm startup;
    startup.run(callback, QStringLiteral("QuilloPaper"), nullptr);
    QPushButton* configure = nullptr;
    for (QPushButton* b : startup.findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Configure..."))
            configure = b;
    ASSERT_TRUE(configure);
    bool opened = false;
    QTimer::singleShot(0, form.get(), [&] {
        opened = form->isVisible();
        type(form->Margin(3), QStringLiteral("1.75"));
        form->Margin(2)->setFocus();
        form->OkButton_Click();
    });
    configure->click();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(params->Margin(3), 126);
    EXPECT_EQ(params->formatTypeOfRecord(), startup.formatText());
    EXPECT_EQ(variable(QStringLiteral("MarginRight")), QStringLiteral("<none>"));
    EXPECT_EQ(variable(QStringLiteral("FormatType")), QStringLiteral("<none>"));
    startup.CancelButton_Click();
    EXPECT_TRUE(errors->questions.isEmpty());
}

// ---- Heading editor --------------------------------------------------------

TEST_F(ConfigureFormTest, HeadingEditorWarnsOnceAboutTheChapterAndStoresEveryEdit)
{
    // Recording style: no "SeparateChapterStyling". Chapter: centred, bold,
    // double spaced, extra line. Heading 2: indented, italic, double spaced.
    modules->metadata->setItem(Variant(QStringLiteral("headings")),
                               Variant(StringArray::fromList(
                                   {heading({true, true, true, false, false, true, true}), QString(),
                                    heading({false, true, false, true, false, true, false}), QString(), QString()})));
    StringArray stored;
    bool shownCentered = false, shownFlushLeftPlain = false, boxesAtLoad = true;
    EXPECT_TRUE(runWith([&] {
        boxesAtLoad = !boxes.empty();
        // Both centre and indent set: "Centered" shows.
        shownCentered = form->fontOption(1)->isChecked() && form->fontCheckBox(0)->isChecked();
        forms::setValue(form->fontCheckBox(1), true);   // italic: the warning
        forms::setValue(form->fontCheckBox(2), true);   // underline: no second warning
        forms::setValue(form->headingOption(1), true);  // an empty heading
        shownFlushLeftPlain = form->fontOption(0)->isChecked() && !form->fontCheckBox(0)->isChecked() &&
                              !form->fontCheckBox(1)->isChecked() && !form->fontCheckBox(2)->isChecked();
        forms::setValue(form->fontCheckBox(0), true);
        forms::setValue(form->headingOption(0), true);
        // Back on the chapter: what was stored for it shows.
        EXPECT_TRUE(form->fontCheckBox(1)->isChecked() && form->fontCheckBox(2)->isChecked());
        stored = form->headings();
        form->okButton()->click();
    }));
    EXPECT_FALSE(boxesAtLoad);
    EXPECT_TRUE(shownCentered);
    EXPECT_TRUE(shownFlushLeftPlain);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, kStandInStyle + QStringLiteral(" does not support chapter styling"));
    EXPECT_EQ(boxes[0].prompt, kStandInStyle + QStringLiteral(" does not use a separate style for chapter headings. "
                                                              "Modify Heading 1 style instead."));
    EXPECT_EQ(boxes[0].buttons, host::vbOKOnly);
    // Indent dropped by the edit; double spacing and the extra line kept.
    EXPECT_EQ(stored(0), heading({true, false, true, true, true, true, true}));
    // An empty heading gets all seven flags, double spaced.
    EXPECT_EQ(stored(1), heading({false, false, true, false, false, true, false}));
    EXPECT_EQ(stored(2), heading({false, true, false, true, false, true, false}));
    EXPECT_EQ(params->headings()(0), stored(0));

    // The next opening warns again at its first chapter edit.
    boxes.clear();
    runWith([&] {
        forms::setValue(form->fontOption(0), true);
        forms::setValue(form->fontOption(2), true);
    });
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(ConfigureFormTest, TurabianHeadingsKeepTheirSpacingWhenEdited)
{
    registerQuilloFormatTurabian(ObjectFactory::instance());
    const QString turabian = QStringLiteral("Turabian / Chicago Manual of Style");
    StringArray before;
    StringArray after;
    bool heading2Shown = false;
    EXPECT_TRUE(runWith(
        [&] {
            before = form->headings();
            forms::setValue(form->headingOption(2), true);
            heading2Shown = form->fontOption(1)->isChecked() && !form->fontCheckBox(0)->isChecked();
            forms::setValue(form->fontCheckBox(0), true);
            forms::setValue(form->headingOption(1), true);
            forms::setValue(form->headingOption(2), true);
            EXPECT_TRUE(form->fontCheckBox(0)->isChecked());
            // The style styles chapters of its own: no warning.
            forms::setValue(form->headingOption(0), true);
            forms::setValue(form->fontCheckBox(1), true);
            after = form->headings();
            form->okButton()->click();
        },
        turabian));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(heading2Shown);
    ASSERT_EQ(before.size(), 5);
    // Heading 2: centred, double spaced, an extra line before; made bold.
    EXPECT_EQ(before(2), heading({true, false, false, false, false, true, true}));
    EXPECT_EQ(after(2), heading({true, false, true, false, false, true, true}));
    EXPECT_EQ(after(0), heading({true, false, false, true, false, true, false}));
    EXPECT_EQ(after(1), before(1));
    EXPECT_EQ(params->headings()(2), after(2));
}

// ---- Tips and help ---------------------------------------------------------

class ConfigureTipsTest : public ConfigureFormTest {
protected:
    // A mouse move over the middle of a control, delivered to whatever lies
    // topmost there, as the mouse would.
    void moveOver(QWidget* control)
    {
        const QPoint at = control->mapTo(form.get(), control->rect().center());
        QWidget* target = form->childAt(at);
        if (!target)
            target = form.get();
        const QPoint local = target->mapFrom(form.get(), at);
        QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(target->mapToGlobal(local)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }
    void moveOverSurface()
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(form->mapToGlobal(QPoint(2, 2))), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &move);
    }
};

TEST_F(ConfigureTipsTest, TipsFollowTheControlAndItsState)
{
    const QString centred = QStringLiteral("This format does not allow for centered page numbers.");
    const QString bottom = QStringLiteral("This format does not allow for bottom centered page numbers.");
    const QString spacing = QStringLiteral(
        "This double spaces references that wrap to two or more lines.<br>It does not affect the spacing BETWEEN "
        "references.");
    struct Case {
        const char* canBeCentered;
        const char* canBeBottomCentered;
        QStringList overCentre, overBottom;
    };
    const Case cases[] = {
        {"True", "True", {}, {}},
        {"True", "False", {}, {bottom}},
        {"False", "False", {centred}, {bottom}},
    };
    for (const Case& c : cases) {
        modules->metadata->setItem(Variant(qint32(11)), Variant(QString::fromLatin1(c.canBeCentered)));
        modules->metadata->setItem(Variant(qint32(12)), Variant(QString::fromLatin1(c.canBeBottomCentered)));
        CommonPropertyFunctions::ReInitialize(paper::context());  // the style's metadata is read again
        params = std::make_shared<paper::PaperParams>();
        QStringList overCentre, overBottom, overSpacing;
        bool hiddenOnSurface = false;
        runWith([&] {
            tip->shown.clear();
            moveOver(form->pageCenter());
            overCentre = tip->shown;
            tip->shown.clear();
            moveOver(form->pageBottomCenter());
            overBottom = tip->shown;
            tip->shown.clear();
            forms::setValue(form->doubleSpaceReferences(), !form->doubleSpaceReferences()->isChecked());
            moveOver(form->doubleSpaceReferences());
            overSpacing = tip->shown;
            tip->showing = true;
            moveOverSurface();
            hiddenOnSurface = !tip->showing;
        });
        EXPECT_EQ(overCentre, c.overCentre) << c.canBeCentered;
        EXPECT_EQ(overBottom, c.overBottom) << c.canBeBottomCentered;
        EXPECT_EQ(overSpacing, QStringList{spacing});
        EXPECT_TRUE(hiddenOnSurface);
    }
    EXPECT_TRUE(tip->defaults);
    ASSERT_FALSE(tip->hwnds.isEmpty());
    EXPECT_EQ(tip->hwnds.first(), forms::handleOf(form.get()));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ConfigureTipsTest, HelpLinkShowsTheHandAndAsksForTopicTwo)
{
    runWith([&] {
        tip->shown.clear();
        moveOver(form->helpLink());
        EXPECT_TRUE(tip->shown.isEmpty());
        EXPECT_EQ(form->helpLink()->cursor().shape(), Qt::PointingHandCursor);
        const QPoint centre = form->helpLink()->rect().center();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(centre), QPointF(form->helpLink()->mapToGlobal(centre)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(centre), QPointF(form->helpLink()->mapToGlobal(centre)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form->helpLink(), &press);
        QApplication::sendEvent(form->helpLink(), &release);
    });
    EXPECT_EQ(helps, QList<qint32>{2});
}

// The dialog as a user sees it for a Turabian paper: every control inside
// the window, none over another (but the tip labels beneath their page
// options) and every caption within its control. QUILLO_GRAB_DIR keeps a
// picture of it.
TEST_F(ConfigureFormTest, TurabianDialogIsLaidOutWithoutOverlaps)
{
    registerQuilloFormatTurabian(ObjectFactory::instance());
    runWith(
        [&] {
            const QImage image = form->grab().toImage();
            ASSERT_FALSE(image.isNull());
            if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
                image.save(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/configure.png"));
            QList<QWidget*> controls;
            for (QWidget* w : form->findChildren<QWidget*>()) {
                const bool control =
                    qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w);
                if (control && w->isVisible() && w != form->centerMouseMoveHack() && w != form->centerBottomMoveHack())
                    controls << w;
            }
            ASSERT_GT(controls.size(), 30);
            expectInsideAndApart(form.get(), controls);
            for (QWidget* w : controls) {
                EXPECT_GE(w->width(), w->sizeHint().width()) << controlName(w);
                EXPECT_GE(w->height(), w->minimumSizeHint().height()) << controlName(w);
            }
            EXPECT_TRUE(form->centerMouseMoveHack()->geometry().contains(form->pageCenter()->geometry()));
            EXPECT_GT(form->centerMouseMoveHack()->height(), form->pageCenter()->height());
            EXPECT_TRUE(form->centerBottomMoveHack()->geometry().contains(form->pageBottomCenter()->geometry()));
        },
        QStringLiteral("Turabian / Chicago Manual of Style"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

}  // namespace
}  // namespace quillo::test

namespace quillo::test {
namespace {

// The paper command from the command line: the dialog opens modally, the
// automatic answer presses OK and the command stores the paper's settings
// in the document.
TEST(ConfigureFormProgram, TheCommandStoresWhatOkHandsBack)
{
    TempDir dir;
    nameStyle(dir, kTurabianStyle);
    const QString saved = dir.file(QStringLiteral("configured.docx"));
    const ProgramRun run = runProgram(
        QStringLiteral(QUILLO_PROGRAM), dir,
        {dir.file(QStringLiteral("empty.docx")), QStringLiteral("--macro"), QStringLiteral("ConfigureQuilloPaper"),
         QStringLiteral("--answer-dialogs=default"), QStringLiteral("--save-as"), saved, QStringLiteral("--exit")});
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(run.answers(), QStringList{QStringLiteral("quillo.dialogs: answered form \"Configure QuilloPaper\": OK")})
        << run.standardError.toStdString();

    host::HostApplication word;
    auto doc = word.Documents()->Open(saved);
    const auto vars = doc->Variables();
    EXPECT_EQ(vars->Item(QStringLiteral("FormatType"))->Value(), QStringLiteral("Turabian / Chicago Manual of Style"));
    EXPECT_TRUE(vars->names().contains(QStringLiteral("MarginTopStart"), Qt::CaseInsensitive))
        << vars->names().join(QLatin1Char(',')).toStdString();
}

}  // namespace
}  // namespace quillo::test
