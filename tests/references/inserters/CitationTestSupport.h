#pragma once
// What the in-text citation inserter's tests share: a stand-in author-date
// style whose entries read "Author, I. (Year). Title." and whose citations
// read "(Author, Year)" or "(Year)" when the text before names the author;
// an author template and a year test that follow the library's rules for
// them (the in-text forms "Smith", "Smith & Jones", "Smith, Jones, & Lee"
// and their "and" forms); and a fixture that puts the library's own
// InserterCitation in slot 1.
//
//     class MyTest : public test::CitationFixture {};
//     TEST_F(MyTest, X) {
//         auto doc = citationPaper(QStringLiteral("Smith (1999) argues that "),
//                                  {QStringLiteral("Smith, J. (1999). B-title.")});
//         insertCitation(QStringLiteral("Smith, J"), QStringLiteral("1999"), QStringLiteral("C-title"));
//         EXPECT_EQ(bodyText(doc), ...);
//     }
#include "platform/word/om/Selection.h"
#include "references/Library.h"
#include "references/inserters/InserterCitation.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "tests/references/inserters/InserterTestSupport.h"

namespace quillo::test {

// The year test of the default year template: "n.d.", "date unknown",
// "forthcoming" whole; else one trailing letter and everything from the last
// "-" dropped, and four digits left.
class CitationYearTest : public reference::IYearTest {
public:
    bool isYear(const QString& possibleYear) override
    {
        QString year = possibleYear.trimmed();
        if (year.isEmpty())
            return false;
        if (year == QStringLiteral("n.d.") || year == QStringLiteral("date unknown") ||
            year == QStringLiteral("forthcoming"))
            return true;
        if (year.back().isLetter() && year.back().unicode() < 128)
            year.chop(1);
        const qsizetype dash = year.lastIndexOf(QLatin1Char('-'));
        if (dash >= 0)
            year = year.left(dash);
        static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
        return fourDigits.match(year).hasMatch();
    }
};

// The current reference as the author-date model gives it, with the model's
// author template: a field "Smith, J., & Jones, K" holds the names Smith and
// Jones.
class CitationModelStandIn : public reference::ICitationSource {
public:
    qint32 rangeOfElidingCitations() override { return unit; }
    // "(Year)" when the block names the author's first form, else
    // "(Form, Year)"; the year is the model's, once set.
    void ToMinimalFormattedString(reference::IFormattedStringPtr& formattedStr, const QString& str) override
    {
        blocks << str;
        QString form1, form2;
        parseAuthor(author);
        toCitationFormat(form1, form2);
        const QString y = modelYear.isEmpty() ? year : modelYear;
        formattedStr->Reset();
        formattedStr->add(str.contains(form1) ? QStringLiteral("(%1)").arg(y)
                                              : QStringLiteral("(%1, %2)").arg(form1, y));
    }
    QString bookmarkName() override { return QStringLiteral("Ref_%1").arg(++bookmarks); }
    void setModelYear(const QString& value) override { modelYear = value; }
    void parseAuthor(const QString& str) override
    {
        names.clear();
        ++parses;
        for (QString piece : str.split(QLatin1Char('&'))) {
            piece = piece.trimmed();
            const QString last = piece.section(QLatin1Char(','), 0, 0).trimmed();
            if (!last.isEmpty())
                names << last;
        }
    }
    void toCitationFormat(QString& form1, QString& form2) override
    {
        if (names.size() <= 1)
            form1 = names.value(0);
        else if (names.size() == 2)
            form1 = names.at(0) + QStringLiteral(" & ") + names.at(1);
        else
            form1 = names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(", & ") + names.back();
        form2 = form1;
        form2.replace(QLatin1Char('&'), QStringLiteral("and"));
    }
    bool isSameAuthor(const QString& str1, const QString& str2) override
    {
        if (str1.size() == str2.size())
            return str1 == str2;
        const QString& shorter = str1.size() < str2.size() ? str1 : str2;
        const QString& longer = str1.size() < str2.size() ? str2 : str1;
        const qsizetype at = longer.indexOf(shorter);
        if (at < 0)
            return false;
        auto& s = kwstring::instanceFor(reference::context());
        if (at > 0 && !s.isDelimiter(longer.mid(at - 1, 1)))
            return false;
        const qsizetype end = at + shorter.size();
        return end == longer.size() || s.isDelimiter(longer.mid(end, 1));
    }
    std::shared_ptr<reference::IYearTest> yearTest() override { return years; }

    std::shared_ptr<reference::IYearTest> years = std::make_shared<CitationYearTest>();
    QString author, year, modelYear;
    qint32 unit = 4;
    int bookmarks = 0;
    int parses = 0;
    QStringList names, blocks;
};

// The frame's view of the author-date entries: the title is what follows
// "(Year). " up to its full stop; an author renders trimmed, without a
// closing full stop. The new entry renders "Author. (Year). Title."
class CitationBibliographyStandIn : public reference::IBibliographySource {
public:
    reference::IFormattedStringPtr getBibliographySettings(QString& authorPhrase, QString& titlePhrase,
                                                           QString& yearPhrase, QString& sameAuthorStr) override
    {
        authorPhrase = author;
        titlePhrase = title;
        yearPhrase = year;
        sameAuthorStr = sameAuthor;
        auto entry = std::make_shared<reference::FormattedString>();
        entry->Reset();
        entry->add(author + QLatin1Char('.'));
        entry->add(QStringLiteral(" ("));
        entry->add(year);
        entry->add(QStringLiteral("). "));
        entry->add(title, 1);
        entry->add(QStringLiteral("."));
        return entry;
    }
    QString FindTitleInBibliographyRange(const word::RangePtr& theRange) override
    {
        const QString text = theRange->Text();
        const qsizetype at = text.indexOf(QStringLiteral("). "));
        if (at < 0)
            return QString();
        QString title = text.mid(at + 3);
        title = title.section(QLatin1Char('.'), 0, 0);
        return title.remove(QChar(13)).trimmed();
    }
    QString formatAuthor(QString& str) override
    {
        QString out = str.trimmed();
        if (out.endsWith(QLatin1Char('.')))
            out.chop(1);
        return out;
    }

    QString author, title, year, sameAuthor = kNoPrefix;
};

class CitationFixture : public InserterFixture {
protected:
    void SetUp() override
    {
        InserterFixture::SetUp();
        useStyle(QStringLiteral("citation"));
        inserters.citations = model;
        inserters.bibliography = entries;
        inserters.implementors[1] = [this] {
            made.push_back(std::make_shared<reference::InserterCitation>(model));
            return made.back();
        };
    }

    // A paper: the body paragraph, then the reference list under the heading
    // "REFERENCES" (an author-date list); the insertion point at the end of
    // the body's text, or after `before` when the body is longer.
    word::DocumentPtr citationPaper(const QString& body, const QStringList& list, const QString& before = QString())
    {
        word::DocumentPtr doc = paperWithBibliography(list, QStringLiteral("REFERENCES"));
        word::RangePtr text = paragraph(doc, 2);
        text->setEnd(text->End() - 1);
        text->setText(body);
        const int at = text->Start() + int(before.isEmpty() ? body.size() : before.size());
        doc->Range(at, at)->Select();
        return doc;
    }
    // The current reference, inserted with its entry and its citation.
    void insertCitation(const QString& author, const QString& year, const QString& title)
    {
        entries->author = author;
        entries->year = year;
        entries->title = title;
        model->author = author;
        model->year = year;
        model->modelYear.clear();
        RI::InsertReference(unasked, inserters, kTurabian, 1, true);
    }
    static word::RangePtr insertionPoint()
    {
        return CommonWordInteractionFunctions::Selection(reference::context())->Range();
    }
    static QString bodyText(const word::DocumentPtr& doc) { return paragraphsOf(doc).at(1); }
    // The entries, without the empty paragraph that closes the list.
    static QStringList entriesOf(const word::DocumentPtr& doc)
    {
        QStringList list = bibliography(doc);
        while (!list.isEmpty() && list.back().isEmpty())
            list.removeLast();
        return list;
    }
    reference::InserterCitationPtr citation()
    {
        return std::dynamic_pointer_cast<reference::InserterCitation>(RI::implementor(1));
    }

    std::shared_ptr<CitationModelStandIn> model = std::make_shared<CitationModelStandIn>();
    std::shared_ptr<CitationBibliographyStandIn> entries = std::make_shared<CitationBibliographyStandIn>();
    std::vector<reference::InserterCitationPtr> made;
};

}  // namespace quillo::test
