// The paper submission dialog: pages and prices, captions and lists, and the
// order posted to a fake service.
#include "tests/paper/main/MainFixture.h"

#include "errors/Settings.h"
#include "errors/Main2.h"
#include "common/runtime/LoadImageFromResource.h"
#include "paper/main/SubmitForm.h"
#include "platform/forms/WindowHandles.h"
#include "tests/support/LayoutChecks.h"
#include "tests/support/FakeService.h"
#include "tests/support/TempDir.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace quillo::test {
namespace {

using paper::SubmitForGradingOrEditingForm;

// The mouse moving over a control, no button held, as the window system
// delivers it (what the control ignores goes on to its parent).
void moveOver(QWidget* w, QPoint at)
{
    QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

TEST(SubmitPrices, PagesFromWords)
{
    const std::pair<qint32, qint16> cases[] = {{0, 1},    {1, 1},     {300, 1},   {301, 2},     {601, 3},
                                               {1234, 5}, {3000, 10}, {3001, 11}, {45000, 150}, {45001, 151}};
    for (auto [words, pages] : cases)
        EXPECT_EQ(SubmitForGradingOrEditingForm::pages(words), pages) << words;
}

TEST(SubmitPrices, PriceTable)
{
    struct Case {
        qint16 pages;
        const char* prices[4];  // turnaround 1, 2, 3, 4
    };
    const Case cases[] = {
        {1, {"15.00", "12.50", "10.00", "6.00"}},
        {5, {"75.00", "62.50", "50.00", "30.00"}},
        {11, {"162.00", "135.00", "108.00", "64.80"}},
        {21, {"276.00", "230.00", "184.00", "110.40"}},
        {71, {"573.00", "477.50", "382.00", "229.20"}},
        {150, {"810.00", "675.00", "540.00", "324.00"}},
        // Beyond 150 pages the base grows by 1 a page.
        {151, {"811.50", "676.25", "541.00", "324.60"}},
        {200, {"885.00", "737.50", "590.00", "354.00"}},
    };
    for (const Case& c : cases) {
        for (qint16 t = 1; t <= 4; ++t)
            EXPECT_EQ(SubmitForGradingOrEditingForm::price(c.pages, t), QString::fromLatin1(c.prices[t - 1]))
                << c.pages << " pages, turnaround " << t;
        EXPECT_EQ(SubmitForGradingOrEditingForm::price(c.pages, 0), QStringLiteral("10.00"));
    }
    EXPECT_EQ(SubmitForGradingOrEditingForm::shortenedCaption(QString(63, QLatin1Char('a'))).size(), 63);
    EXPECT_EQ(SubmitForGradingOrEditingForm::shortenedCaption(QString(64, QLatin1Char('a'))),
              QString(60, QLatin1Char('a')) + QStringLiteral("..."));
}

// The error-report library's order members: saving is scripted, the post is
// the library's real one.
class PostingReport : public FakeErrorReport {
public:
    bool isNewDocument(const QString&) override { return newDocument; }
    bool SaveDocument(QString& name) override
    {
        saves << name;
        if (!saveAs.isEmpty())
            HostApplication()->ActiveDocument()->SaveAs(saveAs);
        return !saveAs.isEmpty();
    }
    QString Post(const QString& n, const QString& e, const QString& s, const QString& m, const QString& f,
                 bool editing) override
    {
        return errors::Main2().Post(n, e, s, m, f, editing);
    }
    static host::HostApplication* HostApplication() { return host::HostApplication::running(); }
    bool newDocument = true;
    QString saveAs;
    QStringList saves;
};

class SubmitFormTest : public MainFixture {
protected:
    void SetUp() override
    {
        MainFixture::SetUp();
        ObjectFactory::instance().registerClass(QString::fromLatin1(kErrorReportProgId), {}, [this] { return report; });
        errors::setSettingsReader([this](errors::SettingsRoot root, const QString& name) {
            return root == errors::SettingsRoot::LocalMachine && name == QStringLiteral("ServiceAddress")
                       ? service.url(QStringLiteral("/"))
                       : QString();
        });
    }
    void TearDown() override
    {
        errors::setSettingsReader({});
        MainFixture::TearDown();
    }
    std::shared_ptr<PostingReport> report = std::make_shared<PostingReport>();
    FakeService service;
    TempDir folder;
};

TEST_F(SubmitFormTest, AnEmptyNewDocumentIsOnePage)
{
    documentWith(QString());
    SubmitForGradingOrEditingForm form;
    ASSERT_TRUE(form.prepare(QStringLiteral("QuilloPaper"), main->callback()));
    EXPECT_EQ(form.serviceCaption(0), QStringLiteral("1 day Grade estimate $10"));
    EXPECT_EQ(form.serviceCaption(1), QStringLiteral("1 day Deluxe editing $15.00"));
    EXPECT_EQ(form.serviceCaption(2), QStringLiteral("2 day Deluxe editing $12.50"));
    EXPECT_EQ(form.serviceCaption(3), QStringLiteral("3 day Deluxe editing $10.00"));
    EXPECT_EQ(form.serviceCaption(4), QStringLiteral("1 day Basic editing $6.00"));
    EXPECT_TRUE(form.priceString(1).endsWith(QStringLiteral(" has 0 words = 1 page = $15.00")));
    EXPECT_EQ(form.statusText(),
              QStringLiteral("Note: QuilloPaper will prompt you to save your paper when you click &Buy"));
    EXPECT_EQ(form.styleItems().last(), QStringLiteral("Other..."));
    EXPECT_EQ(form.styleText(), kStandInStyle);
    EXPECT_EQ(form.englishItems(), (QStringList{"Australian", "American", "Canadian", "UK", "Other..."}));
    EXPECT_EQ(form.englishText(), QStringLiteral("American"));
    EXPECT_EQ(form.SelectedServicesOption(), 0);
    form.selectService(1);
    EXPECT_EQ(form.requestedService(QStringLiteral("A"), true),
              QStringLiteral("1 day editing turnaround, 1 page request for A. Style = ") + kStandInStyle +
                  QStringLiteral(" English = American"));
    EXPECT_TRUE(form.tooltipText(1).contains(QStringLiteral("<b>24 hours</b> (not including Sundays).<br />")));
}

TEST_F(SubmitFormTest, CanadianSelectionAndNoDocument)
{
    SubmitForGradingOrEditingForm form;
    EXPECT_FALSE(form.prepare(QStringLiteral("QuilloPaper"), main->callback()));
    documentWith(QStringLiteral("Some words"));
    selection()->WholeStory();
    selection()->setLanguageID(4105);
    ASSERT_TRUE(form.prepare(QStringLiteral("QuilloPaper"), main->callback()));
    EXPECT_EQ(form.englishText(), QStringLiteral("Canadian"));
}

TEST_F(SubmitFormTest, AnUnsavedPaperIsNotSubmitted)
{
    documentWith(QStringLiteral("Some words"));
    SubmitForGradingOrEditingForm form;
    ASSERT_TRUE(form.prepare(QStringLiteral("QuilloPaper"), main->callback()));
    form.BuyButton_Click();
    EXPECT_EQ(form.statusText(), QStringLiteral("Your paper was not submitted because it was not saved."));
    EXPECT_TRUE(form.buyEnabled());
    EXPECT_EQ(report->saves.size(), 1);
    EXPECT_TRUE(service.requests().isEmpty());
}

TEST_F(SubmitFormTest, BuyPostsTheOrderWithACopyOfThePaper)
{
    store->setGlobalUserValue(QStringLiteral("Author"), QStringLiteral("Ann Lee"));
    store->setGlobalUserValue(QStringLiteral("email"), QStringLiteral("ann@example.test"));
    documentWith(QStringLiteral("Five words in this paper"));
    report->saveAs = folder.file(QStringLiteral("Essay.docx"));
    service.respond(FakeResponse::text("ok"));
    SubmitForGradingOrEditingForm form;
    ASSERT_TRUE(form.prepare(QStringLiteral("QuilloPaper"), main->callback()));
    form.selectService(3);
    form.BuyButton_Click();
    ASSERT_TRUE(service.waitForRequests(1));
    const FakeRequest r = service.requests().at(0);
    EXPECT_EQ(r.path, QStringLiteral("/support.cfm"));
    EXPECT_EQ(r.field("name"), QByteArray("Ann Lee"));
    EXPECT_EQ(r.field("emailAddress"), QByteArray("ann@example.test"));
    EXPECT_EQ(r.field("editing"), QByteArray("1"));
    EXPECT_TRUE(r.field("subject").startsWith("3 day editing turnaround, 1 page request for Ann Lee. Style = "));
    const auto* file = r.file("fileToUpload");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->fileName, QByteArray("Essay.docx"));
    EXPECT_FALSE(file->data.isEmpty());
    EXPECT_EQ(form.statusText(), QStringLiteral("Paper submitted. We will email you an update shortly. Click Close."));
    EXPECT_FALSE(form.buyEnabled());
}

TEST_F(SubmitFormTest, ARefusedUploadSendsTheUserToTheSupportPage)
{
    documentWith(QStringLiteral("Words"));
    report->saveAs = folder.file(QStringLiteral("Essay.docx"));
    service.respond(FakeResponse::text("OK"));
    SubmitForGradingOrEditingForm form;
    ASSERT_TRUE(form.prepare(QStringLiteral("QuilloPaper"), main->callback()));
    form.BuyButton_Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].prompt.startsWith(QStringLiteral("QuilloPaper could not submit your paper for the following "
                                                          "reason:\r\nOK\r\n")));
    ASSERT_EQ(RecordingHttp::browsed().size(), 1);
    EXPECT_TRUE(RecordingHttp::browsed()[0].startsWith(
        QStringLiteral("https://service.test/support.cfm?name=&emailAddress=&moduleName=Grading estimate, 1 page "
                       "request&style=")));
    EXPECT_TRUE(RecordingHttp::browsed()[0].endsWith(QStringLiteral("&english=American&editing=1")));
}

// Run gives the dialog the form icon and centres it over Word's window
// before it shows.
TEST_F(SubmitFormTest, RunCentresTheDialogOverWordWithTheFormIcon)
{
    documentWith(QStringLiteral("Words"));
    QImage face(16, 16, QImage::Format_RGB32);
    face.fill(Qt::darkGreen);
    const auto icon = std::make_shared<Picture>(face, QByteArray(), QByteArray("bmp"));
    SubmitForGradingOrEditingForm form;
    QRect shownAt;
    QTimer::singleShot(0, &form, [&] {
        shownAt = form.frameGeometry();
        form.unload();
    });
    form.run(QStringLiteral("QuilloPaper"), main->callback(), icon);
    ASSERT_TRUE(shownAt.isValid());
    EXPECT_FALSE(form.windowIcon().isNull());
    // Word reports its window in points; 20 twips a point, 15 a pixel.
    const auto pixels = [](double points) { return points * 20 / 15; };
    const QPointF wordCentre(pixels(word->Left() + word->Width() / 2), pixels(word->Top() + word->Height() / 2));
    EXPECT_NEAR(shownAt.center().x(), wordCentre.x(), 2);
    EXPECT_NEAR(shownAt.center().y(), wordCentre.y(), 2);
}

// The shared tooltip: moving over a service option shows that service's
// text for the dialog's window; moving on over it keeps the tip; the bare
// surface hides it.
TEST_F(SubmitFormTest, OptionsShowTheirTipsAndTheBareFormHidesThem)
{
    documentWith(QStringLiteral("Words"));
    SubmitForGradingOrEditingForm form;
    ASSERT_TRUE(form.prepare(QStringLiteral("QuilloPaper"), main->callback()));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QList<QRadioButton*> options = form.findChildren<QRadioButton*>();
    ASSERT_EQ(options.size(), 5);
    for (int code : {2, 4}) {
        moveOver(options[code], QPoint(10, 5));
        moveOver(options[code], QPoint(12, 6));
        ASSERT_FALSE(tip->shown.isEmpty());
        EXPECT_EQ(tip->shown.last().text, form.tooltipText(code));
        EXPECT_EQ(tip->shown.last().parent, forms::handleOf(&form));
        EXPECT_TRUE(tip->showing) << "a move over an option reaches the form too, and must not hide its tip";
    }
    const QRect first = options[0]->geometry();
    moveOver(&form, QPoint(form.width() - 10, first.center().y()));
    EXPECT_FALSE(tip->showing);
    form.hide();
}

// The heading's etched rule, grey over white, starts 1 point behind the
// document's name, whatever its length, and runs to the right edge.
TEST_F(SubmitFormTest, HeadingRuleRunsOnFromBehindTheDocumentName)
{
    SubmitForGradingOrEditingForm form;
    auto* name = form.findChild<QLabel*>(QStringLiteral("DocumentName"));
    auto* rule = form.findChild<QFrame*>(QStringLiteral("DocumentLine"));
    ASSERT_TRUE(name && rule);
    for (const QString& file : {QStringLiteral("Essay.docx"), QStringLiteral("Final draft of my thesis.docx")}) {
        documentWith(QStringLiteral("Words"))->SaveAs(folder.file(file));
        ASSERT_TRUE(form.prepare(QStringLiteral("QuilloPaper"), main->callback()));
        EXPECT_EQ(name->text(), file);
        const int nameRight = name->x() + name->width();
        EXPECT_GE(rule->x(), nameRight) << file.toStdString();
        EXPECT_LE(rule->x(), nameRight + 3) << file.toStdString();  // 1 point, rounded to whole points
        EXPECT_GE(rule->x() + rule->width(), form.width());
    }
    const QImage image = form.grab().toImage();
    const int x = (rule->x() + form.width()) / 2;
    EXPECT_EQ(image.pixelColor(x, rule->y()), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(x, rule->y() + 1), QColor(Qt::white));
}

// The laid-out dialog, with the note on saving in its status line: every
// control inside the form, none over another, every caption whole.
// QUILLO_GRAB_DIR keeps the picture.
TEST_F(SubmitFormTest, ControlsFitTheFormWithoutOverlapping)
{
    documentWith(QStringLiteral("Words"));
    SubmitForGradingOrEditingForm form;
    ASSERT_TRUE(form.prepare(QStringLiteral("QuilloPaper"), main->callback()));
    ASSERT_FALSE(form.statusText().isEmpty());
    const QImage image = form.grab().toImage();
    ASSERT_FALSE(image.isNull());
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        image.save(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/submit.png"));
    // Every child but the etched rules.
    QList<QWidget*> controls;
    for (QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(&form) && !(qobject_cast<QFrame*>(w) && !qobject_cast<QLabel*>(w)))
            controls << w;
    ASSERT_GE(controls.size(), 14);
    expectInsideAndApart(&form, controls);
    for (QLabel* label : form.findChildren<QLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
}

}  // namespace
}  // namespace quillo::test
