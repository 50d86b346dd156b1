// A paper set up on a document the student wrote first: two paragraphs
// typed into the window, two works cited through the reference form before
// there was a paper (their entries then stand at the end in the order they
// were inserted), and Apply QuilloPaper answered as a person answers it.
// The student's paragraphs stay as written, the list's heading is a new
// paragraph of its own after them, at the top of a page with its first
// entry, and the entries stand under it once, in the style's order: by
// author for a bibliography, a works-cited or a reference list; in the
// order of first citation for AMA's numbered list (AMA Manual of Style 10,
// 3.6). Read in the document and in the saved .docx.
#include "tests/paper/forms/PaperWalkRoad.h"

#include "platform/host/PagePainter.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Lists.h"
#include "platform/word/om/Styles.h"

namespace quillo::test {
namespace {

const QString kFirst = QStringLiteral("Rivers of the north run slow in spring.");
const QString kLast = QStringLiteral("The floods come at once, as both writers saw.");

struct WrittenFirst {
    QString style;
    QString heading;
    // The list cited Thoreau first, then Carson: false keeps that order.
    bool alphabetical;
    // Ctrl+Home before Apply: the paper goes in front of the text.
    bool caretAtStart;
    // The manual centres the list's heading (MLA 7 4.7, APA 6 2.11); the
    // others' rows do not look at its alignment.
    bool centred = false;
};

void PrintTo(const WrittenFirst& c, std::ostream* os)
{
    *os << c.style.toStdString() << (c.caretAtStart ? ", caret at the start" : ", caret at the end");
}

class AppliedToWrittenTextRoad : public PaperWalkRoad, public ::testing::WithParamInterface<WrittenFirst> {
protected:
    void cite(const QString& author, const QString& title, const QString& publisher, const QString& year)
    {
        typeWork(0, {{"Author,author", author},
                     {"Title,title", title},
                     {"Place", "Boston"},
                     {"Publisher,publisher", publisher},
                     {"Year,year", year}});
        focusDocument();
    }
    // The entries standing at the end with no paper: the trailing
    // paragraphs in the entry style that hold text.
    QStringList looseEntries() const
    {
        QStringList entries;
        for (int i = doc->Paragraphs()->Count(); i >= 1; --i) {
            word::ParagraphPtr p = doc->Paragraphs()->Item(i);
            if (styleName(p) != QLatin1String("Bibliographic Reference"))
                break;
            const QString text = p->Range()->Text().remove(QChar(13)).trimmed();
            if (!text.isEmpty())
                entries.prepend(text);
        }
        return entries;
    }
    // The paragraph whose text starts with `text`.
    word::ParagraphPtr paragraphStarting(const QString& text) const
    {
        for (int i = 1; i <= doc->Paragraphs()->Count(); ++i)
            if (doc->Paragraphs()->Item(i)->Range()->Text().startsWith(text))
                return doc->Paragraphs()->Item(i);
        return nullptr;
    }
    static QString page(const word::ParagraphPtr& p) { return p->Range()->Information(3).toString(); }
    static QString styleName(const word::ParagraphPtr& p)
    {
        const word::StylePtr style = p->Style();
        return style ? style->NameLocal() : QStringLiteral("(no one style)");
    }
};

TEST_P(AppliedToWrittenTextRoad, TheListHeadingFollowsTheTextOnANewPageWithTheEntriesSortedUnderIt)
{
    const WrittenFirst& c = GetParam();
    nameStyle(c.style);
    focusDocument();
    typeKeys(kFirst);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    typeKeys(QStringLiteral("The ice held the rivers back "));
    cite(QStringLiteral("Thoreau, Henry David"), QStringLiteral("Walden"), QStringLiteral("Ticknor and Fields"),
         QStringLiteral("1854"));
    typeKeys(QStringLiteral(" and the birds fell silent "));
    cite(QStringLiteral("Carson, Rachel"), QStringLiteral("Silent Spring"), QStringLiteral("Houghton"),
         QStringLiteral("1962"));
    typeKeys(QStringLiteral(". ") + kLast);
    const QStringList before = looseEntries();
    ASSERT_EQ(before.size(), 2) << paragraphTexts().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(before.at(0).startsWith(QStringLiteral("Thoreau"))) << before.join(QLatin1Char('\n')).toStdString();
    word::ParagraphPtr last = paragraphStarting(QStringLiteral("The ice held"));
    ASSERT_NE(last, nullptr);
    const QString lastParagraph = last->Range()->Text();
    const QStringList styles{styleName(doc->Paragraphs()->Item(1)), styleName(last)};
    if (c.caretAtStart)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);

    setUpPaperWithDefaults(*host_);
    ASSERT_EQ(errorsReached(), QStringList());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().startsWith(QStringLiteral("Are you sure you want to apply QuilloPaper")));

    // The student's paragraphs as written, in the styles they had.
    const QStringList written{kFirst + QChar(13), lastParagraph};
    for (qsizetype i = 0; i < written.size(); ++i) {
        word::ParagraphPtr p = paragraphStarting(written.at(i).left(20));
        ASSERT_NE(p, nullptr) << written.at(i).toStdString();
        EXPECT_EQ(p->Range()->Text(), written.at(i));
        EXPECT_EQ(styleName(p), styles.at(i));
    }
    // The heading: a paragraph of its own, first on its page, its entries
    // on that page under it, each once.
    const QStringList texts = paragraphTexts();
    const qsizetype at = texts.indexOf(c.heading);
    ASSERT_GE(at, 0) << texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(texts.count(c.heading), 1);
    EXPECT_TRUE(texts.at(at - 1).endsWith(QLatin1Char('|'))) << texts.join(QLatin1Char('\n')).toStdString();
    const QStringList expected = c.alphabetical ? QStringList{before.at(1), before.at(0)} : before;
    EXPECT_EQ(listEntries(), expected) << texts.join(QLatin1Char('\n')).toStdString();
    word::ParagraphPtr heading = doc->Paragraphs()->Item(int(at) + 1);
    EXPECT_EQ(styleName(heading), QStringLiteral("Heading 1"));
    if (c.centred) {
        EXPECT_EQ(heading->Range()->ParagraphFormat()->Alignment(), word::wdAlignParagraphCenter);
    }
    // A numbered list numbers the entries it took in.
    for (qsizetype i = 0; !c.alphabetical && i < expected.size(); ++i)
        EXPECT_EQ(paragraphStarting(expected.at(i))->Range()->ListFormat()->ListString(),
                  QStringLiteral("%1.").arg(i + 1));
    EXPECT_EQ(page(heading), page(paragraphStarting(expected.first())));
    EXPECT_EQ(page(heading), page(paragraphStarting(expected.last())));
    if (c.caretAtStart) {
        // The text that followed the caret starts the page after the list.
        EXPECT_EQ(page(paragraphStarting(kFirst)).toInt(), page(heading).toInt() + 1);
    } else {
        // Nothing after the list: no break to print an empty page.
        EXPECT_FALSE(texts.mid(at).join(QString()).contains(QLatin1Char('|')))
            << texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_LT(texts.indexOf(lastParagraph.chopped(1).trimmed()), at);
    }

    // The saved file: the heading after a break, its entries after it.
    const QStringList saved = savedParagraphTexts(this->saved(QStringLiteral("written-first.docx")));
    const qsizetype savedAt = saved.indexOf(c.heading);
    ASSERT_GE(savedAt, 1) << saved.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(saved.at(savedAt - 1).endsWith(QLatin1Char('|'))) << saved.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(saved.mid(savedAt + 1, 2), expected) << saved.join(QLatin1Char('\n')).toStdString();

    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        host::printToPdf(doc, qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/ours.pdf"));
    // The list is the paper's now: Remove in the form takes the entry out.
    removeWithTheForm(QStringLiteral("Silent Spring"));
    EXPECT_EQ(listEntries(), QStringList{before.at(0)});
}

INSTANTIATE_TEST_SUITE_P(
    EveryStyle, AppliedToWrittenTextRoad,
    ::testing::Values(WrittenFirst{kTurabianStyle, QStringLiteral("BIBLIOGRAPHY"), true, false},
                      WrittenFirst{QStringLiteral("MLA"), QStringLiteral("Works Cited"), true, false},
                      WrittenFirst{QStringLiteral("APA"), QStringLiteral("References"), true, false},
                      WrittenFirst{QStringLiteral("APA"), QStringLiteral("References"), true, true},
                      WrittenFirst{QStringLiteral("AMA"), QStringLiteral("REFERENCES"), false, false}),
    [](const ::testing::TestParamInfo<WrittenFirst>& info) {
        QString name = info.param.style.left(info.param.style.indexOf(QLatin1Char(' ')));
        return (name + (info.param.caretAtStart ? QStringLiteral("CaretAtStart") : QStringLiteral("CaretAtEnd")))
            .toStdString();
    });

}  // namespace
}  // namespace quillo::test
