// Word processors and web pages print quotation marks curly (“ ”). An
// entry copied from either, as plain text or as HTML alone, is read into the
// same fields as the same entry typed with straight marks: an article stays
// an article of its periodical, whatever style the paper is in, and an
// apostrophe inside a word stays the apostrophe it was.
#include "references/FormattedString.h"
#include "references/model/KwRefModel.h"
#include "references/record/ModelWrapper.h"
#include "styles/ama/Main2.h"
#include "styles/apa/Main2.h"
#include "styles/mla/Main2.h"
#include "tests/references/form/TurabianFormFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

struct CurlyRow {
    const char* text;  // as printed, with curly marks
    QList<std::pair<const char*, const char*>> fields;
};

class PastedCurlyQuotes : public TurabianFormFixture {
public:
    // Every style's own library, so that each may claim a pasted entry as
    // its own; `own` then the paper's style.
    template <class OwnStyle>
    void showFormIn(qsizetype own, const QString& displayName)
    {
        useStyle<ama::Main2>(0, QStringLiteral("AMA"));
        useStyle<apa::Main2>(1, QStringLiteral("APA"));
        useStyle<mla::Main2>(2, QStringLiteral("MLA"));
        useStyle<turabian::Main2>(3, kTurabianStyleName);
        useStyle<OwnStyle>(own, displayName);
        realForm().ShowForm(false);
    }

    reference::ModelWrapperPtr current() { return controller()->currentModel()->currentItem(); }

    // The row pasted three ways: plain text with its curly marks, the same
    // as HTML alone (numbered entities, as a browser writes them), and plain
    // text with straight marks; each gives the row's fields.
    void expectEveryWay(const CurlyRow& row)
    {
        const QString curly = QString::fromUtf8(row.text);
        QString straight = curly;
        straight.replace(QChar(0x201C), QLatin1Char('"')).replace(QChar(0x201D), QLatin1Char('"'));
        QString html = curly.toHtmlEscaped();
        html.replace(QChar(0x201C), QStringLiteral("&#8220;"))
            .replace(QChar(0x201D), QStringLiteral("&#8221;"))
            .replace(QChar(0x2019), QStringLiteral("&#8217;"));
        const auto check = [&](const char* how) {
            SCOPED_TRACE(how);
            const reference::ModelWrapperPtr entry = current();
            ASSERT_TRUE(entry);
            for (const auto& [name, expected] : row.fields)
                EXPECT_EQ(entryField(*entry, QString::fromLatin1(name)).toStdString(), std::string(expected)) << name;
        };
        SCOPED_TRACE(row.text);
        paste(curly);
        check("plain text, curly marks");
        auto* data = new QMimeData;
        data->setHtml(QStringLiteral("<meta charset='utf-8'><span>") + html + QStringLiteral("</span>"));
        QGuiApplication::clipboard()->setMimeData(data);
        realForm().ProcessClipboardPaste();
        check("HTML alone, curly marks");
        paste(straight);
        check("plain text, straight marks");
        EXPECT_TRUE(errors->questions.isEmpty());
        EXPECT_TRUE(boxes.empty());
    }
};

TEST_F(PastedCurlyQuotes, TurabianNewspaperArticlesStayArticles)
{
    showFormIn<turabian::Main2>(3, kTurabianStyleName);
    for (const CurlyRow& row : std::initializer_list<CurlyRow>{
             {"Zernike, Kate. \u201CFight against Fat Shifts to the Workplace.\u201D New York Times, October 12, "
              "2003, A1.",
              {{"author", "Zernike, Kate"},
               {"title", "Fight against Fat Shifts to the Workplace"},
               {"Periodical", "New York Times"},
               {"PeriodicalType", "Newspaper"},
               {"PublishDate", "October 12, 2003"}}},
             {"Kate Zernike, \u201CFight against Fat Shifts to the Workplace,\u201D New York Times, October 12, "
              "2003, A1.",
              {{"author", "Zernike, Kate"},
               {"title", "Fight against Fat Shifts to the Workplace"},
               {"Periodical", "New York Times"},
               {"PeriodicalType", "Newspaper"}}},
             {"O\u2019Brien, Conor Cruise. \u201CThomas Jefferson: Radical and Racist.\u201D Atlantic Monthly, "
              "October 1996, 53\u201374.",
              {{"author", "O\u2019Brien, Conor Cruise"},
               {"title", "Thomas Jefferson: Radical and Racist"},
               {"Periodical", "Atlantic Monthly"}}},
         })
        expectEveryWay(row);
}

TEST_F(PastedCurlyQuotes, MlaMagazineAndJournalArticlesStayArticles)
{
    showFormIn<mla::Main2>(2, QStringLiteral("MLA"));
    for (const CurlyRow& row : std::initializer_list<CurlyRow>{
             {"Lepore, Jill. \u201CThe Last Amazon.\u201D New Yorker 22 Sept. 2014: 64-73. Print.",
              {{"author", "Lepore, Jill"},
               {"title", "The Last Amazon"},
               {"Periodical", "New Yorker"},
               {"PageRange", "64-73"}}},
             {"Piper, Andrew. \u201CRethinking the Print Object: Goethe and the Book of Everything.\u201D PMLA 121.1 "
              "(2006): 124-38. Print.",
              {{"author", "Piper, Andrew"},
               {"title", "Rethinking the Print Object: Goethe and the Book of Everything"},
               {"Periodical", "PMLA"},
               {"Volume", "121"},
               {"Number", "1"},
               {"PageRange", "124-38"}}},
             {"O\u2019Brien, Conor Cruise. \u201CThomas Jefferson: Radical and Racist.\u201D Atlantic Monthly Oct. "
              "1996: 53-74. Print.",
              {{"author", "O\u2019Brien, Conor Cruise"},
               {"title", "Thomas Jefferson: Radical and Racist"},
               {"Periodical", "Atlantic Monthly"},
               {"PageRange", "53-74"}}},
         })
        expectEveryWay(row);
}

}  // namespace
}  // namespace quillo::test
