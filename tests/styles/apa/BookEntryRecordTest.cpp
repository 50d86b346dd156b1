// Typed APA book entries read into the real record with APA's templates:
// the fields as the record stores them after its own normalisation, the
// caller's texts left alone, and round trips (fields rendered, the
// rendering's title found and the rendering parsed back into the same
// fields and the same text).
#include "ApaFixture.h"

#include "references/record/ModelWrapper.h"
#include "styles/apa/Book.h"
#include "tests/support/BookRendering.h"
#include "tests/support/KindRecords.h"
#include "tests/support/TestController.h"

#include <functional>

using namespace quillo;
using namespace quillo::test;

namespace {

struct ApaBookEntries : ApaKindFixture<apa::Book, kBook> {
    std::shared_ptr<apa::Book>& book = built;
    // Parses into a fresh record; the caller's texts must not change.
    void parse(const QString& entry, const QString& title)
    {
        fresh();
        QString str = entry;
        QString titleStr = title;
        book->parseEntry(str, titleStr, false);
        EXPECT_EQ(str, entry);
        EXPECT_EQ(titleStr, title);
    }
    QString entry() { return renderBook(settings(), *book, *record, false); }
};

// The fields the parser writes that hold something, in a fixed order.
QString filledFields(reference::IReferenceRecord& r)
{
    const std::pair<const char*, QString> fields[] = {
        {"title", r.title()},
        {"author", r.author()},
        {"PublishDate", r.PublishDate()},
        {"SubWork", r.SubWork()},
        {"CompilerOrEditor", r.CompilerOrEditor()},
        // A new book's editors are editors, not compilers.
        {"isEditor", r.isEditor() ? QString() : QStringLiteral("False")},
        {"Translator", r.Translator()},
        {"EditionBook", r.EditionBook()},
        {"Reprint", r.Reprint()},
        {"MultiPartWork", r.MultiPartWork()},
        {"IsMultiVol", r.IsMultiVol() ? QStringLiteral("True") : QString()},
        {"Page", r.Page()},
        {"Place", r.Place()},
        {"Publisher", r.Publisher()},
        {"WebSite", r.WebSite()},
        {"AccessDate", r.AccessDate()},
    };
    QStringList out;
    for (const auto& [name, value] : fields)
        if (!value.isEmpty())
            out << QLatin1String(name) + QLatin1Char('=') + value;
    return out.join(QStringLiteral(" | "));
}

// A rendering without its italic marks, as the entry text reads.
QString unmarked(QString marked) { return marked.remove(QLatin1Char('*')); }

// The first italic phrase of a marked rendering: what the document shows
// as the entry's decorated text.
QString firstItalic(const QString& marked)
{
    const qsizetype open = marked.indexOf(QLatin1Char('*'));
    if (open < 0)
        return {};
    return marked.mid(open + 1, marked.indexOf(QLatin1Char('*'), open + 1) - open - 1);
}

}  // namespace

TEST_F(ApaBookEntries, EntriesAndTheFieldsTheyFill)
{
    struct Case {
        const char* name;
        const char* entry;
        const char* title;
        const char* fields;
    };
    const Case cases[] = {
        {"authored book", "Smith, J. (2005). A history of sleep. New York: Norton.", "A history of sleep",
         "title=A history of sleep | author=Smith, J. | PublishDate=2005 | IsMultiVol=True | Place=New York | "
         "Publisher=Norton"},
        {"chapter", "Smith, J. (2005). Dreams. In A. Doe (Ed.), Sleep (pp. 10-20). New York: Norton.", "Sleep",
         "title=Sleep | author=Smith, J. | PublishDate=2005 | SubWork=Dreams | CompilerOrEditor=A. Doe | "
         "IsMultiVol=True | Page=10-20 | Place=New York | Publisher=Norton"},
        {"title first, volume label lost", "A history of sleep (2nd ed., Vol. 2, pp. 10-20). (2005). New York: Norton.",
         "A history of sleep",
         "title=A history of sleep | PublishDate=2005 | EditionBook=2nd ed. | IsMultiVol=True | Page=10-20 | "
         "Place=New York | Publisher=Norton"},
        {"empty title string", "Smith, J. (2005). Sleep. Boston: Norton.", "",
         "IsMultiVol=True | Place=Smith, J. (2005). Sleep. Boston | Publisher=Norton"},
        {"title not in the text", "Smith, J. (2005). Sleep. Boston: Norton.", "Dreams",
         "title=Dreams | author=Smith, J. | PublishDate=2005 | SubWork=Sleep. Boston: Norton | IsMultiVol=True"},
        {"a period as author part", ". A history of sleep. (2005). Boston: Norton.", "A history of sleep",
         "title=A history of sleep | PublishDate=2005 | IsMultiVol=True | Place=Boston | Publisher=Norton"},
        {"in press after the title", "A history of sleep. (in press). Boston: Norton.", "A history of sleep",
         "title=A history of sleep | PublishDate=in press | IsMultiVol=True | Place=Boston | Publisher=Norton"},
        {"chapter number", "Smith, J. (2005). A history of sleep (chap. 3). Boston: Norton.", "A history of sleep",
         "title=A history of sleep | author=Smith, J. | PublishDate=2005 | IsMultiVol=True | Page=Chapter 3 | "
         "Place=Boston | Publisher=Norton"},
        {"volumes", "Smith, J. (2005). A history of sleep (Vols. 1-3). Boston: Norton.", "A history of sleep",
         "title=A history of sleep | author=Smith, J. | PublishDate=2005 | MultiPartWork=Vols. 1-3 | "
         "IsMultiVol=True | Place=Boston | Publisher=Norton"},
        {"original year", "Smith, J. (1990). A history of sleep. New York: Norton. (Original work published 1900).",
         "A history of sleep",
         "title=A history of sleep | author=Smith, J. | PublishDate=1990 | Reprint=Original work published 1900 | "
         "IsMultiVol=True | "
         "Place=New York | Publisher=Norton"},
        {"original year and an edition group",
         "Smith, J. (1990). A history of sleep (2nd ed., pp. 4-5). New York: Norton. (Original work published 1900).",
         "A history of sleep",
         "title=A history of sleep | author=Smith, J. | PublishDate=1990 | Reprint=Original work published 1900 | "
         "IsMultiVol=True | "
         "Page=4-5 | Place=New York | Publisher=Norton"},
        {"reprinted from", "Smith, J. (1990). A history of sleep. Boston: Norton. (Reprinted from Sleep, 1950).",
         "A history of sleep",
         "title=A history of sleep | author=Smith, J. | PublishDate=1990 | Reprint=Reprinted from Sleep, 1950 | "
         "IsMultiVol=True | Place=Boston | Publisher=Norton"},
        {"reprint inside the retrieval statement",
         "Smith, J. (2005). A history of sleep. Retrieved from www.sleep.org/book (Original work published 1900).",
         "A history of sleep",
         "title=A history of sleep | author=Smith, J. | PublishDate=2005 | Reprint=Original work published 1900 | "
         "IsMultiVol=True | "
         "WebSite=www.sleep.org/book"},
        {"editors who translated",
         "Smith, J. (2005). Dreams. In A. Doe (Ed. & Trans.), A history of sleep. Boston: Norton.",
         "A history of sleep",
         "title=A history of sleep | author=Smith, J. | PublishDate=2005 | SubWork=Dreams | CompilerOrEditor=A. Doe "
         "| Translator=A. Doe | IsMultiVol=True | Place=Boston | Publisher=Norton"},
        {"compilers", "Smith, J. (2005). Dreams. In A. Doe & B. Roe (Comps.), A history of sleep. Boston: Norton.",
         "A history of sleep",
         "title=A history of sleep | author=Smith, J. | PublishDate=2005 | SubWork=Dreams | "
         "CompilerOrEditor=A. Doe & B. Roe | isEditor=False | IsMultiVol=True | Place=Boston | Publisher=Norton"},
        {"series editor", "Smith, J. (2005). In A. Doe (Series Ed.), A history of sleep. Boston: Norton.",
         "A history of sleep",
         "title=A history of sleep | author=Smith, J. | PublishDate=2005 | CompilerOrEditor=A. Doe | "
         "IsMultiVol=True | Place=Boston | Publisher=Norton"},
        {"chapter with its translator",
         "Smith, J. (2005). Dreams (C. Poe, Trans.). In A. Doe (Ed.), A history of sleep (pp. 10-20). Boston: Norton.",
         "A history of sleep",
         "title=A history of sleep | author=Smith, J. | PublishDate=2005 | SubWork=Dreams | CompilerOrEditor=A. Doe | "
         "Translator=C. Poe | IsMultiVol=True | Page=10-20 | Place=Boston | Publisher=Norton"},
        {"lower-case in and vol.", "Smith, J. (2005). Dreams in the dark. A history of sleep (vol. 2). Boston: Norton.",
         "A history of sleep",
         "title=A history of sleep | author=Smith, J. | PublishDate=2005 | SubWork=Dreams in the dark | "
         "Reprint=vol. 2 | IsMultiVol=True | Place=Boston | Publisher=Norton"},
        {"editors after the date of a title-first entry",
         "A history of sleep. (2005). Boston: Norton. In A. Doe (Ed.), New York: Other.", "A history of sleep",
         "title=A history of sleep | PublishDate=2005 | CompilerOrEditor=A. Doe | IsMultiVol=True | "
         "Place=Boston | Publisher=Norton"},
        {"no colon", "Smith, J. (2005). A history of sleep. Harbour Press.", "A history of sleep",
         "title=A history of sleep | author=Smith, J. | PublishDate=2005 | IsMultiVol=True | Publisher=Harbour Press"},
        {"a town alone", "Smith, J. (1805). A history of sleep. London.", "A history of sleep",
         "title=A history of sleep | author=Smith, J. | PublishDate=1805 | IsMultiVol=True | Place=London"},
        // The year step drops the "(" of a group that is no date.
        {"a group that is no date", "A history of sleep (2nd ed.) (Spring fair). Boston: Norton.", "A history of sleep",
         "title=A history of sleep | EditionBook=2nd ed. | IsMultiVol=True | Place=Spring fair). Boston | "
         "Publisher=Norton"},
        // The record keeps the author list in the controller's words; APA's
        // template renders it back with "&" and "(Eds.)".
        {"editors as authors", "Doe, A., & Roe, B. (Eds.). (2005). A history of sleep. Boston: Norton.",
         "A history of sleep",
         "title=A history of sleep | author=Doe, A., and Roe, B., eds. | PublishDate=2005 | IsMultiVol=True | "
         "Place=Boston | Publisher=Norton"},
        // The scheme stays; a book's access date is stored in its empty
        // format, so it reads back as nothing.
        {"retrieval statement with https",
         "Smith, J. (2005). A history of sleep. Retrieved May 3, 2008, from https://sleep.example.edu/book",
         "A history of sleep",
         "title=A history of sleep | author=Smith, J. | PublishDate=2005 | IsMultiVol=True | "
         "WebSite=https://sleep.example.edu/book"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        parse(QString::fromUtf8(c.entry), QString::fromUtf8(c.title));
        EXPECT_EQ(filledFields(*record).toStdString(), c.fields);
    }
}

TEST_F(ApaBookEntries, ATypedBookRendersBack)
{
    parse(QStringLiteral("Smith, J. (2005). A history of sleep. New York: Norton."),
          QStringLiteral("A history of sleep"));
    EXPECT_EQ(entry().toStdString(), "Smith, J. (2005). *A history of sleep*. New York: Norton.");
    parse(QStringLiteral("Smith, J. (1990). A history of sleep. New York: Norton. (Original work published 1900)."),
          QStringLiteral("A history of sleep"));
    EXPECT_EQ(entry().toStdString(),
              "Smith, J. (1990). *A history of sleep*. New York: Norton. (Original work published 1900)");
}

TEST_F(ApaBookEntries, ReparsingWithoutAResetKeepsTheEditors)
{
    // As the entry text is edited: the second parse finds "In " without a
    // tag, so the editors and their role stay from the first.
    fresh();
    QString first = QStringLiteral("Smith, J. (2005). Dreams. In A. Doe (Comp.), Sleep. Boston: Norton.");
    QString title = QStringLiteral("Sleep");
    book->parseEntry(first, title, false);
    QString second = QStringLiteral("Smith, J. (2005). Dreams. In A. Doe, Sleep. Boston: Norton.");
    book->parseEntry(second, title, false);
    EXPECT_EQ(record->CompilerOrEditor(), QStringLiteral("A. Doe"));
    EXPECT_FALSE(record->isEditor());
    // Without "In " the editors are emptied.
    QString third = QStringLiteral("Smith, J. (2005). Sleep. Boston: Norton.");
    book->parseEntry(third, title, false);
    EXPECT_EQ(record->CompilerOrEditor(), QString());
}

TEST_F(ApaBookEntries, RenderedBooksParseBackIntoTheSameFields)
{
    struct Form {
        const char* name;
        std::function<void(reference::ModelWrapper&)> fill;
    };
    // Authors as the record stores a parsed list.
    const auto authors = [](reference::ModelWrapper& r, const QString& names) {
        QString text = names;
        r.parseCommon(0, text);
    };
    const auto base = [&](reference::ModelWrapper& r) {
        authors(r, QStringLiteral("Smith, J."));
        r.setPublishDate(QStringLiteral("2005"));
        r.setTitle(QStringLiteral("A history of sleep"));
        r.setPlace(QStringLiteral("New York"));
        r.setPublisher(QStringLiteral("Norton"));
    };
    const Form forms[] = {
        {"authored book with edition",
         [&](reference::ModelWrapper& r) {
             base(r);
             r.setEditionBook(QStringLiteral("2nd ed."));
         }},
        {"chapter with editors and pages",
         [&](reference::ModelWrapper& r) {
             base(r);
             r.setSubWork(QStringLiteral("Dreams"));
             r.setCompilerOrEditor(QStringLiteral("A. Doe & B. Roe"));
             r.setIsEditor(true);
             r.setPage(QStringLiteral("10-20"));
         }},
        {"translated book",
         [&](reference::ModelWrapper& r) {
             base(r);
             r.setTranslator(QStringLiteral("C. Poe"));
         }},
        {"editors as authors",
         [&](reference::ModelWrapper& r) {
             base(r);
             authors(r, QStringLiteral("Doe, A., & Roe, B. (Eds.)"));
         }},
        {"bare volume",
         [&](reference::ModelWrapper& r) {
             base(r);
             r.setMultiPartWork(QStringLiteral("Vol. 3"));
         }},
        {"labelled volume",
         [&](reference::ModelWrapper& r) {
             base(r);
             r.setMultiPartWork(QStringLiteral("Vol. 2. The middle ages"));
         }},
        {"reprint",
         [&](reference::ModelWrapper& r) {
             base(r);
             r.setPublishDate(QStringLiteral("1990"));
             r.setEditionBook(QStringLiteral("1900"));
         }},
        {"retrieval statement",
         [&](reference::ModelWrapper& r) {
             base(r);
             r.setPlace(QString());
             r.setPublisher(QString());
             r.setWebSite(QStringLiteral("www.sleep.org/book"));
         }},
        {"retrieval statement with https",
         [&](reference::ModelWrapper& r) {
             base(r);
             r.setPlace(QString());
             r.setPublisher(QString());
             r.setWebSite(QStringLiteral("https://sleep.example.edu/book"));
         }},
        {"DOI",
         [&](reference::ModelWrapper& r) {
             base(r);
             r.setPlace(QString());
             r.setPublisher(QString());
             // The DOI as the parser stores it: renders with its "doi:".
             r.setWebSite(QStringLiteral("10.1234/abc"));
         }},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        fresh();
        form.fill(*record);
        // Every parse writes IsMultiVol.
        record->setIsMultiVol(true);
        const QString fields = filledFields(*record);
        const QString rendered = entry();

        QString text = unmarked(rendered);
        QString decorated = firstItalic(rendered);
        QString subTitle;
        fresh();
        QString title = book->FindTitleImpl(text, false, decorated, subTitle);
        EXPECT_EQ(title, QStringLiteral("A history of sleep")) << rendered.toStdString();
        book->parseEntry(text, title, false);
        EXPECT_EQ(filledFields(*record).toStdString(), fields.toStdString()) << rendered.toStdString();
        EXPECT_EQ(entry().toStdString(), rendered.toStdString());
    }
}
