// The part templates a style resets from its table of options: each index
// gets its own options, and a missing template, one of another kind or a
// failing lookup fails its own step only, with the error the style names.
#include "styles/interface/PartTemplateSettings.h"

#include "tests/support/FakeErrorReport.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::styles;

namespace {

LibraryContext& partsContext()
{
    static LibraryContext ctx(QStringLiteral("QuilloFormatPartsStandIn"));
    return ctx;
}

const Module kPartsModule("FormatterImplementation");

QString flags(const Array<bool>& row)
{
    QString text;
    for (bool b : row.values())
        text += b ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// A template of every part kind: each Reset writes the kind and one option
// that tells the tables apart into the log.
struct AnyPart : Object,
                 IOutputTemplateAuthor,
                 IOutputTemplateTitle,
                 IOutputTemplatePublisher,
                 IOutputTemplateYear,
                 IOutputTemplatePage,
                 IOutputTemplateEdition,
                 IOutputTemplateMultiVol,
                 IOutputTemplateSeries {
    AnyPart(QStringList* log, qint16 index) : log_(log), index_(QString::number(index)) {}
    void Reset(const AuthorTemplateOptions& o) override { add(QStringLiteral("author ") + o.editorTags); }
    void Reset(const TitleTemplateOptions& o) override { add(QStringLiteral("title ") + o.BookAndArticleRule); }
    void Reset(const PublisherTemplateOptions& o) override
    {
        add(QStringLiteral("publisher ") + (o.usePublisherUnknown ? QStringLiteral("unknown") : QString()));
    }
    void Reset(const YearTemplateOptions& o) override { add(QStringLiteral("year ") + o.circa); }
    void Reset(const PageTemplateOptions& o) override { add(QStringLiteral("page ") + o.chapterPrefix); }
    void Reset(const EditionTemplateOptions& o) override { add(QStringLiteral("edition ") + o.newTag); }
    void Reset(const QString& SEPAR, const Array<bool>& series, const Array<bool>& multiVol, const QString& titlePrefix,
               qint16 titleFontType, const QString& numberPrefix, const QString& volumeFootnotePrefix,
               const QString& authorFootnotePrefix, const QString& authorBibliographyPrefix, bool prefixedVols) override
    {
        add(QStringList{QStringLiteral("multivol"), SEPAR, flags(series), flags(multiVol), titlePrefix,
                        QString::number(titleFontType), numberPrefix, volumeFootnotePrefix, authorFootnotePrefix,
                        authorBibliographyPrefix, prefixedVols ? QStringLiteral("prefixed") : QStringLiteral("plain")}
                .join(QLatin1Char('|')));
    }
    void Reset(bool useDots, bool shortenedNumericSuffix) override
    {
        add(QStringLiteral("series %1 %2").arg(useDots).arg(shortenedNumericSuffix));
    }

private:
    void add(const QString& text) { log_->append(index_ + QLatin1Char(':') + text); }
    QStringList* log_;
    QString index_;
};

PartTemplateOptions sampleOptions()
{
    PartTemplateOptions o;
    o.author.editorTags = QStringLiteral("ed.");
    o.title.BookAndArticleRule = QStringLiteral("Rule");
    o.publisher.usePublisherUnknown = true;
    o.year.circa = QStringLiteral("ca.");
    o.page.chapterPrefix = QStringLiteral("chap.");
    o.edition.newTag = QStringLiteral("New");
    o.multiVol = {.separator = QStringLiteral(", "),
                  .supportSeries = Array<bool>::fromList({true, false, true, false, false, false}),
                  .supportMultiVol = Array<bool>::fromList({false, true, false, true, true, true}),
                  .titlePrefix = QStringLiteral(" of "),
                  .titleFontType = 2,
                  .numberPrefix = QStringLiteral("bk."),
                  .volumeFootnotePrefix = QStringLiteral("vol."),
                  .authorFootnotePrefix = QStringLiteral("ed."),
                  .authorBibliographyPrefix = QStringLiteral("edited by"),
                  .prefixedVols = true};
    o.series = {.useDots = true, .shortenedNumericSuffix = false};
    return o;
}

const QStringList kEveryReset = {
    QStringLiteral("0:author ed."),
    QStringLiteral("1:title Rule"),
    QStringLiteral("4:publisher unknown"),
    QStringLiteral("5:year ca."),
    QStringLiteral("6:page chap."),
    QStringLiteral("7:edition New"),
    QStringLiteral("9:multivol|, |101000|010111| of |2|bk.|vol.|ed.|edited by|prefixed"),
    QStringLiteral("10:series 1 0"),
};

// Formatter settings over a map of templates; the lookup of one index can
// raise error 5.
struct MappedSettings : IKwRefFormatterSettings {
    QMap<qint16, ObjectPtr> templates;
    qint16 failingLookup = -1;
    QString source;
    ObjectPtr OutputTemplates(qint16 index) override
    {
        if (index == failingLookup)
            throw Error(5, QStringLiteral("Invalid procedure call"), source);
        return templates.value(index);
    }
    bool twoEditorsIsOnlyCaseHaveNoComma() const override { return false; }
};

struct PartTemplateSettings : ::testing::Test {
    test::FakeErrorReport::Installation errors;
    QStringList log;
    std::shared_ptr<MappedSettings> settings = std::make_shared<MappedSettings>();
    QMap<qint16, ObjectPtr>& templates = settings->templates;
    qint16& failingLookup = settings->failingLookup;  // the index whose lookup raises error 5

    PartTemplateSettings()
    {
        for (qint16 i = 0; i <= 10; ++i)
            templates[i] = std::make_shared<AnyPart>(&log, i);
    }
    void reset(const PartTemplateErrors& errorsOfStyle)
    {
        Frame f(partsContext(), kPartsModule, "getKwRefMetaData");
        settings->source = errorsOfStyle.source;
        resetPartTemplates(
            f, [&]() -> std::shared_ptr<IKwRefFormatterSettings> { return settings; }, sampleOptions(), errorsOfStyle);
    }
};

}  // namespace

TEST_F(PartTemplateSettings, EachIndexGetsItsOwnOptionsInOrder)
{
    reset({QStringLiteral("QuilloFormatPartsStandIn"), OtherKindError::ResetNotSupported});
    EXPECT_EQ(log, kEveryReset);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(PartTemplateSettings, AFailingStepRaisesTheStylesErrorAndTheOthersAreStillReset)
{
    const struct {
        const char* what;
        ObjectPtr yearTemplate;
        bool lookupFails;
        OtherKindError otherKind;
        qint32 number;
    } cases[] = {
        {"no template", nullptr, false, OtherKindError::TypeMismatch, 91},
        {"another kind, as a type mismatch", std::make_shared<Object>(), false, OtherKindError::TypeMismatch, 13},
        {"another kind, as Reset not supported", std::make_shared<Object>(), false, OtherKindError::ResetNotSupported,
         438},
        {"the lookup fails", std::make_shared<AnyPart>(&log, kYearPartTemplate), true,
         OtherKindError::ResetNotSupported, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        errors->questions.clear();
        errors->answers = {rirIgnoreLine};
        templates[kYearPartTemplate] = c.yearTemplate;
        failingLookup = c.lookupFails ? qint16(kYearPartTemplate) : qint16(-1);
        reset({QStringLiteral("QuilloFormatPartsStandIn"), c.otherKind});
        ASSERT_EQ(errors->questions.size(), 1);
        EXPECT_EQ(errors->questions[0].number, c.number);
        EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("getKwRefMetaData"));
        QStringList others = kEveryReset;
        others.removeAt(3);
        EXPECT_EQ(log, others);
        if (c.lookupFails)
            continue;
        // The error itself names the style's library (and Reset, for 438).
        try {
            requiredAs<IOutputTemplateYear>(c.yearTemplate,
                                            castErrors({QStringLiteral("QuilloFormatPartsStandIn"), c.otherKind}));
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(e.source(), QStringLiteral("QuilloFormatPartsStandIn") +
                                      (c.number == 438 ? QStringLiteral(".Reset") : QString()));
        }
    }
}
