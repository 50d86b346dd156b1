// A typed Turabian book reference read into the real record by the book
// class and rendered back by it in the same form: the note and the
// bibliography entry come back as typed.
#include "BookFixture.h"

using namespace quillo;
using namespace quillo::test;

namespace {

class BookRoundTrip : public BookFixture {
protected:
    // Reads text into a fresh book record as the reference model does (the
    // title as found, the form decided) and renders it back in that form.
    QString roundTrip(const QString& typed, bool isFootnote, const QString& italicTitle)
    {
        auto record = kindRecord(kBook, installed.controller);
        book->setDataSource(record);
        EXPECT_EQ(book->IsFootnoteEntry(authorPart(typed, isFootnote), typed), isFootnote) << typed.toStdString();
        QString text = typed;
        // The title known from the pasted text's first italic run, if any.
        QString decorated = italicTitle;
        QString subTitle;
        QString title = book->FindTitleImpl(text, isFootnote, decorated, subTitle);
        book->parseEntry(text, title, isFootnote);
        auto templ = settings()->outputTemplate();
        reference::FormattedString out;
        out.Reset();
        templ->ToFormattedString(out, *book, *record, false, isFootnote);
        return out.toString();
    }
    // The author part the model hands to IsFootnoteEntry: up to the first
    // comma of a note, up to the first period of a bibliography entry.
    static QString authorPart(const QString& typed, bool isFootnote)
    {
        return typed.left(typed.indexOf(isFootnote ? QLatin1Char(',') : QLatin1Char('.')));
    }
};

}  // namespace

TEST_F(BookRoundTrip, TypedNotesAndEntriesComeBackInTheirOwnForm)
{
    const QString lq(QChar(0x201C)), rq(QChar(0x201D));
    const struct {
        QString text;
        bool isFootnote;
        QString italicTitle;
        // What the style writes where it differs from what was typed.
        QString rendered;
    } cases[] = {
        {QStringLiteral("John Smith, ") + lq + QStringLiteral("Winds of Change,") + rq +
             QStringLiteral(" in A History of Maps, ed. Jane Doe (Boston: Harbor Press, 1999), 2:45."),
         true, QStringLiteral("A History of Maps"), QString()},
        // The style writes the second edition "2d ed." whatever the suffix typed.
        {QStringLiteral("Smith, John. A History of Maps. 2nd ed. Boston: Harbor Press, 1999."), false, QString(),
         QStringLiteral("Smith, John. A History of Maps. 2d ed. Boston: Harbor Press, 1999.")},
        {QStringLiteral("Jane Doe, A History (New York: Harbor Press, 1999), 45."), true, QString(), QString()},
        {QStringLiteral("Doe, Jane. A History. Translated by John Roe. New York: Harbor Press, 1999."), false,
         QString(), QString()},
        {QStringLiteral("Jane Doe, A History, trans. John Roe (New York: Harbor Press, 1999), 45."), true, QString(),
         QString()},
        {QStringLiteral("Jane Doe, A History (New York: Harbor Press, 1999), 45, https://www.example.org/h."), true,
         QString(), QString()},
    };
    for (const auto& c : cases) {
        const QString expected = c.rendered.isEmpty() ? c.text : c.rendered;
        EXPECT_EQ(roundTrip(c.text, c.isFootnote, c.italicTitle).toStdString(), expected.toStdString());
    }
}
