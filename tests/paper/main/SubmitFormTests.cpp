// The paper submission dialog: pages and prices, captions and lists, and the
// order posted to a fake service.
#include "tests/paper/main/MainFixture.h"

#include "errors/Settings.h"
#include "errors/Main2.h"
#include "paper/main/SubmitForm.h"
#include "tests/support/FakeService.h"
#include "tests/support/TempDir.h"

namespace quillo::test {
namespace {

using paper::SubmitForGradingOrEditingForm;

TEST(SubmitPrices, PagesFromWords)
{
    const std::pair<qint32, qint16> cases[] = {{0, 1},     {1, 1},     {300, 1},   {301, 2},     {601, 3},
                                               {1234, 5},  {3000, 10}, {3001, 11}, {45000, 150}, {45001, 151}};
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
        {1, {"15.00", "12.50", "10.00", "6.00"}},       {5, {"75.00", "62.50", "50.00", "30.00"}},
        {11, {"162.00", "135.00", "108.00", "64.80"}},  {21, {"276.00", "230.00", "184.00", "110.40"}},
        {71, {"573.00", "477.50", "382.00", "229.20"}}, {150, {"810.00", "675.00", "540.00", "324.00"}},
        // Beyond 150 pages the base grows by 1 a page.
        {151, {"811.50", "676.25", "541.00", "324.60"}}, {200, {"885.00", "737.50", "590.00", "354.00"}},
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
        ObjectFactory::instance().registerClass(QString::fromLatin1(kErrorReportProgId), {},
                                                [this] { return report; });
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

}  // namespace
}  // namespace quillo::test
