// The start-up dialog: what OK hands to the paper library and writes into
// the document, Cancel, and the citation choices a style allows.
#include "tests/paper/params/ParamsFixture.h"
#include "tests/support/LayoutChecks.h"

#include "paper/builder/KwPDocument.h"
#include "paper/builder/Library.h"
#include "paper/forms/StartupForm.h"
#include "paper/main/Callback.h"
#include "paper/main/Collaborators.h"
#include "addin/ProductInfo.h"
#include "errors/Library.h"
#include "paper/main/Library.h"
#include "tests/errors/ErrorDialogScript.h"

#include "platform/host/DocumentWindow.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Tables.h"

#include "platform/word/om/Range.h"
#include "tests/support/RunProgram.h"
#include "tests/support/StyleSetting.h"
#include "tests/support/TempDir.h"

#include <functional>
#include <map>

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QImage>
#include <QPushButton>

namespace quillo::test {
namespace {

using paper::StartupForm;

class StartupFormTest : public ParamsFixture {
protected:
    void SetUp() override
    {
        ParamsFixture::SetUp();
        registerQuilloPaperBuilder(ObjectFactory::instance());
        // Other styles may be installed in this process: the form opens on
        // the stand-in.
        store->setGlobalUserValue(QStringLiteral("FormatType"), kStandInStyle);
        newDocument();
        callback->onPaperParams = [this](std::shared_ptr<paper::PaperParams>& p) { p = params; };
        callback->onStartupFormOkWasClicked = [this](const ObjectPtr& builder) {
            handedOver.push_back(builder);
            visibleDuringHandOver = form->isVisible();
            form->unload();          // refused while the OK is carried out: everything stays
            form->OkButton_Click();  // a second OK meanwhile does nothing
            stillHeldDuringHandOver =
                form->isInOk() && form->activeSectionsFrame() && !form->sectionFrameList().isEmpty();
        };
    }
    void TearDown() override
    {
        form.reset();
        ParamsFixture::TearDown();
    }

    std::shared_ptr<paper::Callback> callback = std::make_shared<paper::Callback>();
    std::shared_ptr<StartupForm> form = std::make_shared<StartupForm>();
    std::vector<ObjectPtr> handedOver;
    bool visibleDuringHandOver = true;
    bool stillHeldDuringHandOver = false;
};

TEST_F(StartupFormTest, OkHandsTheChosenValuesToThePaperLibrary)
{
    form->run(callback, QStringLiteral("QuilloPaper"), nullptr);
    ASSERT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isModal());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Start your QuilloPaper"));
    EXPECT_EQ(form->formatText(), kStandInStyle);
    // The stand-in style writes footnotes by default and offers no in-text
    // citations.
    EXPECT_EQ(form->outputType(), QStringLiteral("footnote"));
    EXPECT_FALSE(form->citationEnabled(0));
    EXPECT_TRUE(form->citationEnabled(1));
    EXPECT_TRUE(form->citationEnabled(2));
    EXPECT_EQ(form->PaperTypeAsEnum(), 0);

    form->PaperType_Click(2);
    form->CitationOption_Click(2);
    form->okButton()->click();

    ASSERT_EQ(handedOver.size(), 1u);
    auto builder = std::dynamic_pointer_cast<builder::KwPDocument>(handedOver[0]);
    ASSERT_TRUE(builder);
    EXPECT_EQ(builder->PaperType(), 2);
    EXPECT_EQ(builder->outputType(), QStringLiteral("endnote"));
    EXPECT_FALSE(visibleDuringHandOver);
    EXPECT_TRUE(stillHeldDuringHandOver);
    // Stored in the document through the paper parameters.
    EXPECT_EQ(variable(QStringLiteral("FormatType")), kStandInStyle);
    EXPECT_EQ(variable(QStringLiteral("OutputType")), QStringLiteral("endnote"));
    EXPECT_EQ(variable(QStringLiteral("PaperType")), QStringLiteral("2"));
    // Unloaded afterwards: a second OK reaches nobody.
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->isInOk());
    form->OkButton_Click();
    EXPECT_EQ(handedOver.size(), 1u);
    EXPECT_TRUE(errors->questions.isEmpty());

    // The next opening starts again from Term Paper and the style's default.
    form->run(callback, QStringLiteral("QuilloPaper"), nullptr);
    EXPECT_EQ(form->PaperTypeAsEnum(), 0);
    EXPECT_EQ(form->outputType(), QStringLiteral("footnote"));
    form->CancelButton_Click();
}

TEST_F(StartupFormTest, CancelWritesNothingAndReleasesTheCallback)
{
    // Cancel, the close box and Escape take the same unload path.
    const std::function<void()> ways[] = {
        [this] { form->CancelButton_Click(); },
        [this] { form->close(); },
        [this] {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(form.get(), &escape);
        },
        // Enter presses the focused button, here Cancel, not the default OK.
        [this] {
            QPushButton* cancel = nullptr;
            for (auto* button : form->findChildren<QPushButton*>())
                if (button->text() == QLatin1String("Cancel"))
                    cancel = button;
            ASSERT_TRUE(cancel);
            cancel->setFocus();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(cancel, &enter);
        },
    };
    for (const auto& unload : ways) {
        form->run(callback, QStringLiteral("QuilloPaper"), nullptr);
        form->PaperType_Click(1);
        unload();
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(form->sectionFrameList().isEmpty());
        form->OkButton_Click();
    }
    EXPECT_TRUE(handedOver.empty());
    EXPECT_EQ(variable(QStringLiteral("PaperType")), QStringLiteral("<none>"));
    EXPECT_EQ(variable(QStringLiteral("OutputType")), QStringLiteral("<none>"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(StartupFormTest, OkIsRefusedWhereThePaperCannotGo)
{
    form->run(callback, QStringLiteral("QuilloPaper"), nullptr);
    // The cursor in a table: the text-block check refuses and the dialog stays.
    auto doc = word->ActiveDocument();
    doc->Tables()->Add(doc->Range(0, 0), 2, 2);
    word->engine()->Selection()->SetRange(1, 1);
    form->OkButton_Click();
    EXPECT_TRUE(handedOver.empty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isInOk());
    EXPECT_EQ(variable(QStringLiteral("PaperType")), QStringLiteral("<none>"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Put your cursor outside the table"));
    // With the cursor below the table the same dialog's OK goes through.
    const qint32 end = doc->Content()->End() - 1;
    word->engine()->Selection()->SetRange(end, end);
    form->OkButton_Click();
    EXPECT_EQ(handedOver.size(), 1u);
    EXPECT_EQ(variable(QStringLiteral("PaperType")), QStringLiteral("0"));
}

// Reads what a builder holds through its dump, by variable name.
std::map<QString, Variant> builderState(const ObjectPtr& builder)
{
    DumpVariables d;
    std::dynamic_pointer_cast<builder::KwPDocument>(builder)->dumpModuleVariables(d);
    std::map<QString, Variant> out;
    for (const auto& e : d.entries())
        out[e.name] = e.value;
    return out;
}

class StartupProductInfo : public addin::IProductInfo {
public:
    QString productName() const override { return QStringLiteral("QuilloPaper"); }
    QString toCaption() const override { return productName(); }
    std::shared_ptr<Picture> TopLeftFormIcon() const override { return {}; }
    std::shared_ptr<Picture> icon() const override { return {}; }
    QString WebsiteAddress(bool httpPrefix, const QString& page) const override
    {
        return (httpPrefix ? QStringLiteral("https://") : QString()) + QStringLiteral("service.test") + page;
    }
    void ShowAbout() override {}
    void BrowseQuilloSupport() override {}
    bool QuilloXRayEnabled() const override { return false; }
    void setQuilloXRayEnabled(bool) override {}
};

// The builder gets the paper parameters' margins and page-number flags, the
// editing page, and centred numbering exactly when the style's entry 1 is
// the text "True".
TEST_F(StartupFormTest, OkHandsTheParametersAndTheStylesNumberingToTheBuilder)
{
    callback->onServiceSettings = [](addin::ProductInfoPtr& p) { p = std::make_shared<StartupProductInfo>(); };
    const struct {
        const char* entry;  // nullptr: no entry 1
        bool centered;
    } cases[] = {{"True", true}, {nullptr, false}, {"true", false}, {"False", false}, {"True ", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry ? c.entry : "<none>");
        const auto meta = CommonPropertyFunctions::formatMetaData(paper::context(), kStandInStyle);
        ASSERT_TRUE(meta);
        if (meta->Exists(qint32(1)))
            meta->Remove(qint32(1));
        if (c.entry)
            meta->Add(qint32(1), QString::fromLatin1(c.entry));
        form->run(callback, QStringLiteral("QuilloPaper"), nullptr);
        EXPECT_EQ(form->defaultPageNumberingIsCentered(), c.centered);
        const size_t before = handedOver.size();
        form->okButton()->click();
        ASSERT_EQ(handedOver.size(), before + 1);
        auto state = builderState(handedOver.back());
        EXPECT_EQ(vb::CBool(state["mDefaultPageNumberingIsCentered"]), c.centered);
        EXPECT_EQ(vb::CBool(state["mPageAtRight"]), params->PageAtRight());
        EXPECT_EQ(vb::CBool(state["mPageAtBottom"]), params->PageAtBottom());
        EXPECT_EQ(state["mMargins"].toArray<float>().values(), params->margins().values());
        EXPECT_EQ(state["mEditingUrl"].toString(), QStringLiteral("https://service.test/editing.cfm?whosMarlow=1"));
        EXPECT_EQ(state["outputType"].toString(), QStringLiteral("footnote"));
    }
    EXPECT_EQ(params->margins().values(), (QList<float>{72, 72, 72, 72, 144, 108}));
    EXPECT_TRUE(errors->questions.isEmpty());
}

// A configuration dialog (a window of its own) that records its openings.
class RecordingConfigureForm : public QWidget, public paper::IConfigureForm {
public:
    bool run(const std::shared_ptr<paper::PaperParams>& p, const QString& format, const addin::ProductInfoPtr& info,
             const std::shared_ptr<paper::Callback>& cb) override
    {
        runs.push_back({p, format, info, cb});
        return true;
    }
    void unload() override {}
    struct Run {
        std::shared_ptr<paper::PaperParams> params;
        QString format;
        addin::ProductInfoPtr info;
        std::shared_ptr<paper::Callback> callback;
    };
    std::vector<Run> runs;
};

TEST_F(StartupFormTest, ConfigureOpensTheConfigurationDialogUnlessItIsOpen)
{
    auto configure = std::make_shared<RecordingConfigureForm>();
    auto info = std::make_shared<StartupProductInfo>();
    callback->onConfigureForm = [&](std::shared_ptr<paper::IConfigureForm>& f) { f = configure; };
    callback->onServiceSettings = [&](addin::ProductInfoPtr& p) { p = info; };
    form->run(callback, QStringLiteral("QuilloPaper"), nullptr);

    configure->show();
    form->ConfigureButton_Click();
    EXPECT_TRUE(configure->runs.empty());

    configure->hide();
    form->ConfigureButton_Click();
    ASSERT_EQ(configure->runs.size(), 1u);
    EXPECT_EQ(configure->runs[0].params, params);
    EXPECT_EQ(configure->runs[0].format, form->formatText());
    EXPECT_EQ(configure->runs[0].info, info);
    EXPECT_EQ(configure->runs[0].callback, callback);
    EXPECT_TRUE(errors->questions.isEmpty());
    form->CancelButton_Click();
}

// A failure in the dialog reaches the error-trapping layer, and its dump
// lists the form's module variables.
TEST_F(StartupFormTest, AFailureDumpsTheFormsState)
{
    form->run(callback, QStringLiteral("QuilloPaper"), nullptr);
    errors->answers = {rirDoDumpVariable, rirIgnoreLine};
    form->ConfigureButton_Click();  // nobody answers with a configuration dialog
    ASSERT_EQ(errors->questions.size(), 2);
    EXPECT_EQ(errors->questions[0].number, 91);
    EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("ConfigureButton_Click"));
    std::map<QString, Variant> dumped;
    for (const auto& v : errors->variables)
        dumped[v.name] = v.value;
    for (const char* name :
         {"mCallbackToMain", "mIsInOk", "mLastComboClick", "sectionFrames", "mActiveFrame", "mTitleInstructions",
          "postGradIndices", "proIndices", "defaultAlwaysOn", "defaultPostgrad", "defaultPro", "dependentControls",
          "mReferenceCheckBox", "mReferenceCaptions", "mEditingHints"})
        EXPECT_EQ(dumped.count(QString::fromLatin1(name)), 1u) << name;
    EXPECT_EQ(dumped[QStringLiteral("mLastComboClick")].toString(), kStandInStyle);
    EXPECT_EQ(dumped[QStringLiteral("mActiveFrame")].toString(), QStringLiteral("generatedFrame0"));
    EXPECT_FALSE(vb::CBool(dumped[QStringLiteral("mIsInOk")]));
    EXPECT_FALSE(dumped[QStringLiteral("mCallbackToMain")].isNothing());
    ASSERT_TRUE(dumped[QStringLiteral("mTitleInstructions")].arrayOf<QString>());
    EXPECT_TRUE(dumped[QStringLiteral("mTitleInstructions")].arrayOf<QString>()->hasStorage());

    // After the unload: the title instructions erased, the frames, the
    // references box and the callback let go.
    form->CancelButton_Click();
    errors->variables.clear();
    errors->answers = {rirDoDumpVariable, rirIgnoreLine};
    form->sectionValues();  // no active frame any more
    ASSERT_EQ(errors->questions.size(), 4);
    dumped.clear();
    for (const auto& v : errors->variables)
        dumped[v.name] = v.value;
    EXPECT_FALSE(dumped[QStringLiteral("mTitleInstructions")].arrayOf<QString>()->hasStorage());
    for (const char* name : {"mCallbackToMain", "mActiveFrame", "mReferenceCheckBox"})
        EXPECT_TRUE(dumped[QString::fromLatin1(name)].isNothing()) << name;
    const auto frames = std::dynamic_pointer_cast<Dictionary>(dumped[QStringLiteral("sectionFrames")].object());
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->Count(), 0);
}

namespace {

// The global part of the error text of a report package.
QString globalPartOfReport(const QString& package)
{
    QStringList names;
    errors::test::zipEntry(package, QString(), &names);
    for (const QString& name : names)
        if (name.endsWith(QStringLiteral(".txt"))) {
            const QString text = QString::fromUtf8(errors::test::zipEntry(package, name));
            return text.mid(text.indexOf(QStringLiteral("* GLOBAL LEVEL VARIABLES *")));
        }
    return {};
}

}  // namespace

// A report made while the start-up dialog is loaded lists it, with its named
// controls, among the library's globals: after the switches, before the
// run-time objects. Once the dialog is unloaded, reports leave it out.
TEST_F(StartupFormTest, AReportListsTheDialogWhileItIsLoaded)
{
    TempDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    registerQuilloPaper(ObjectFactory::instance());
    registerQuilloPaperError(ObjectFactory::instance());  // the real error-report object
    form->run(callback, QStringLiteral("QuilloPaper"), nullptr);
    {
        errors::test::DialogScript script({rirDoDumpVariable, rirIgnoreLine});
        form->ConfigureButton_Click();  // fails: nobody answers with a configuration dialog
        const QString global = globalPartOfReport(script.reportFiles.value(1));
        const qsizetype switches = global.indexOf(QStringLiteral("rirProtector.rirTraceParameters = "));
        const qsizetype dialog = global.indexOf(QStringLiteral("\r\nForm StartupForm\r\n"));
        const qsizetype err = global.indexOf(QStringLiteral("**** ErrObject Err ****"));
        EXPECT_GT(switches, 0) << global.toStdString();
        EXPECT_GT(dialog, switches) << global.toStdString();
        EXPECT_GT(err, dialog);
        EXPECT_TRUE(global.contains(QStringLiteral("\r\n\tSectionFrame = {Instantiated}"))) << global.toStdString();
    }
    form->CancelButton_Click();
    {
        errors::test::DialogScript script({rirDoDumpVariable, rirIgnoreLine});
        form->sectionValues();  // fails: no active frame any more
        const QString global = globalPartOfReport(script.reportFiles.value(1));
        EXPECT_TRUE(global.contains(QStringLiteral("**** ErrObject Err ****"))) << global.toStdString();
        EXPECT_FALSE(global.contains(QStringLiteral("Form StartupForm")));
    }
    qunsetenv("XDG_CACHE_HOME");
}

// The step headings name the active document; an opening without one shows
// the design captions again.
TEST_F(StartupFormTest, StepHeadingsNameTheDocumentOpenAtEachOpening)
{
    const auto labelTexts = [this] {
        QStringList out;
        for (QLabel* l : form->findChildren<QLabel*>())
            if (l->text().startsWith(QStringLiteral("Add ")) || l->text().startsWith(QStringLiteral("Step 2")))
                out << l->text();
        return out;
    };
    newDocument();
    const QString name = word->ActiveDocument()->Name();
    ASSERT_NE(name, QStringLiteral("Document1"));
    form->run(callback, QStringLiteral("Quillo"), nullptr);
    EXPECT_EQ(labelTexts(), (QStringList{QStringLiteral("Add Quillo to ") + name,
                                         QStringLiteral("Step 2: Choose which sections to insert into ") + name}));
    form->CancelButton_Click();
    while (word->Documents()->Count() > 0)
        word->ActiveDocument()->Close();
    form->run(callback, QStringLiteral("Quillo"), nullptr);
    EXPECT_EQ(labelTexts(), (QStringList{QStringLiteral("Add QuilloPaper to Document1"),
                                         QStringLiteral("Step 2: Choose which sections to insert into Document1")}));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Start your Quillo"));
    form->CancelButton_Click();
}

TEST(StartupFormValues, CitationKeysAndUnits)
{
    EXPECT_EQ(StartupForm::IndexToCitationKey(0), QStringLiteral("citation"));
    EXPECT_EQ(StartupForm::IndexToCitationKey(1), QStringLiteral("footnote"));
    EXPECT_EQ(StartupForm::IndexToCitationKey(2), QStringLiteral("endnote"));
    EXPECT_EQ(StartupForm::IndexToCitationKey(3), QString());
    StartupForm form;
    EXPECT_EQ(form.citationIndex(QStringLiteral("numbered reference")), 0);
    EXPECT_EQ(form.citationIndex(QStringLiteral("endnote")), 2);
    EXPECT_EQ(StartupForm::TwipsToPoints(15), 300);
}

}  // namespace
}  // namespace quillo::test

namespace quillo::test {
namespace {

// The laid-out dialog: every control inside the form, none overlapping
// another at the same level.
TEST_F(StartupFormTest, ControlsFitTheFormWithoutOverlapping)
{
    form->run(callback, QStringLiteral("QuilloPaper"), nullptr);
    const QImage image = form->grab().toImage();
    ASSERT_FALSE(image.isNull());
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        image.save(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/startup.png"));
    // Every child but the etched rules (plain frames).
    QList<QWidget*> controls;
    for (QObject* child : form->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && w->isVisibleTo(form.get()) && w->metaObject() != &QFrame::staticMetaObject)
            controls << w;
    }
    ASSERT_GE(controls.size(), 8);
    expectInsideAndApart(form.get(), controls);
    form->CancelButton_Click();
}

}  // namespace
}  // namespace quillo::test

namespace quillo::test {
namespace {

// The whole road from the command line: the paper command opens the
// start-up dialog, the automatic answer presses OK and the saved document
// holds a paper skeleton of the style the user setting names.
TEST(StartupFormProgram, AnEmptyDocumentBecomesAPaperSkeleton)
{
    TempDir dir;
    nameStyle(dir, kTurabianStyle);
    const QString saved = dir.file(QStringLiteral("paper.docx"));
    const ProgramRun run = runProgram(QStringLiteral(QUILLO_PROGRAM), dir,
                                      {dir.file(QStringLiteral("empty.docx")), QStringLiteral("--macro"),
                                       QStringLiteral("ApplyQuilloPaper"), QStringLiteral("--answer-dialogs=default"),
                                       QStringLiteral("--save-as"), saved, QStringLiteral("--exit")});
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // The dialog was the one thing answered: no message box, no error.
    EXPECT_EQ(run.answers(),
              QStringList{QStringLiteral("quillo.dialogs: answered form \"Start your QuilloPaper\": OK")})
        << run.standardError.toStdString();

    host::HostApplication word;
    auto doc = word.Documents()->Open(saved);
    const QString text = doc->Content()->Text();
    EXPECT_TRUE(text.contains(QStringLiteral("[THE TITLE OF YOUR PAPER]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("CONTENTS"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("INTRODUCTION"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("BIBLIOGRAPHY"))) << text.toStdString();
    const auto vars = doc->Variables();
    EXPECT_EQ(vars->Item(QStringLiteral("PaperType"))->Value(), QStringLiteral("0"));
    EXPECT_EQ(vars->Item(QStringLiteral("FormatType"))->Value(), QStringLiteral("Turabian / Chicago Manual of Style"));
}

}  // namespace
}  // namespace quillo::test
