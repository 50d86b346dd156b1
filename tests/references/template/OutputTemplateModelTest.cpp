// The whole-reference template: checking keys and the callback, blank
// texts, notes after a note, and the page position.
#include "platform/automation/Dictionary.h"
#include "references/FormattedString.h"
#include "references/template/OutputTemplateModel.h"
#include "tests/support/SlotRecord.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::template_;
using quillo::reference::FormattedString;

namespace {

struct Record : test::SlotRecord {
    QMap<qint16, QString> fields;
    QString value(qint16 slot) const override { return fields.value(slot); }
};

// Fills element texts (formatted elements as one italic phrase) and, when
// asked, flags the given elements in initChecking.
struct ReferenceClass : IOutputTemplateImplementor {
    QMap<int, QString> texts;
    QList<int> flagged;
    int checkingCalls = 0;
    bool ToFormattedStringImpl(bool, QStringList& items, QList<IFormattedStringPtr>& formattedItems, bool) override
    {
        for (auto it = texts.begin(); it != texts.end() && it.key() < items.size(); ++it) {
            if (formattedItems.value(it.key()))
                formattedItems[it.key()]->add(it.value(), 1);
            else
                items[it.key()] = it.value();
        }
        return false;
    }
    void initChecking(QList<bool>& checkingArray) override
    {
        ++checkingCalls;
        for (int i : flagged)
            checkingArray[i] = true;
    }
};

std::shared_ptr<FormattedString> fresh()
{
    auto s = std::make_shared<FormattedString>();
    s->Reset();
    return s;
}

std::shared_ptr<Dictionary> keys()
{
    auto d = std::make_shared<Dictionary>();
    d->Add(QStringLiteral("SubWorkComboBox"), qint16(12));
    return d;
}

}  // namespace

TEST(OutputTemplateModel, ShortenedNoteHasItsPagePhraseAtTwiceThePageKey)
{
    OutputTemplateModel t;
    t.Initialize(fresh(), keys());
    t.Reset({.maxElementIndex = 2, .pageKey = 2});
    t.Add(0, false, QString(), {"", ", ", ", ", "."});
    t.Add(1, true, QString(), {"", ", ", "."});
    t.Add(2, false, QString(), {"", "."});
    ReferenceClass book;
    book.texts = {{0, "Smith"}, {1, "A History"}};
    auto out = fresh();
    t.ToFormattedString(*out, book, Record{}, true, true);
    EXPECT_EQ(out->count(), 4);
    EXPECT_EQ(out->toHTMLString(), QStringLiteral("Smith, <i>A History</i>."));
    EXPECT_EQ(out->pageIndex(), 4);
    out->setPage(QStringLiteral("12"));
    EXPECT_EQ(out->toString(), QStringLiteral("Smith, A History, 12."));
    EXPECT_EQ(book.checkingCalls, 0);  // no callback key: no call

    t.Reset({.maxElementIndex = 0});  // no page key: -2, and Page changes nothing
    t.Add(0, false, QString(), {"", "."});
    out = fresh();
    t.ToFormattedString(*out, book, Record{}, true, true);
    EXPECT_EQ(out->pageIndex(), -2);
    out->setPage(QStringLiteral("12"));
    EXPECT_EQ(out->toString(), QStringLiteral("Smith."));
}

TEST(OutputTemplateModel, CheckingKeysCompareTheFieldExactlyOrAskTheReferenceClass)
{
    struct Case {
        const char* name;
        QString key;
        QString field;
        QList<int> flagged;
        QString text;
    };
    const Case cases[] = {
        {"field matches", "SubWorkComboBox=Chapter title", "Chapter title", {}, "In Chapter"},
        {"other case", "SubWorkComboBox=Chapter title", "chapter title", {}, "Chapter."},
        {"two =", "SubWorkComboBox=Chapter title=x", "Chapter title", {}, "In Chapter"},
        {"callback flags", "=__CALLBACK_FOR_CHECKING__", "", {0}, "In Chapter"},
        {"callback leaves", "=__CALLBACK_FOR_CHECKING__", "", {}, "Chapter."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OutputTemplateModel t;
        t.Initialize(fresh(), keys());
        t.Reset({.maxElementIndex = 0});
        t.Add(0, false, c.key, {"", ".", "In ", ""});  // one row for both forms, then its check row
        ReferenceClass ref;
        ref.texts = {{0, "Chapter"}};
        ref.flagged = c.flagged;
        Record record;
        record.fields = {{12, c.field}};
        auto out = fresh();
        t.ToFormattedString(*out, ref, record, false, false);
        EXPECT_EQ(out->toString(), c.text);
    }

    // A key the collection lacks reads slot 0 and leaves the collection alone.
    auto map = keys();
    OutputTemplateModel t;
    t.Initialize(fresh(), map);
    t.Reset({.maxElementIndex = 0});
    t.Add(0, false, QStringLiteral("Missing=x"), {"", ".", "In ", ""});
    EXPECT_EQ(t.checkingValues().at(0).key, 0);
    EXPECT_EQ(map->Count(), 1);
    EXPECT_FALSE(map->Exists(QStringLiteral("Missing")));
    // A second Reset drops every entry of the first configuration.
    t.Reset({.maxElementIndex = 1});
    t.Reset({.maxElementIndex = 0});
    EXPECT_TRUE(t.checkingValues().empty());
}

TEST(OutputTemplateModel, BlankTextsAreDroppedAndNotesFollowANote)
{
    struct Case {
        const char* name;
        bool footnote;
        QString include, notes;
        QString text;
    };
    const Case cases[] = {
        {"blank footnote text, bibliography form", false, "True", "Read it", ""},
        {"blank footnote text, footnote form", true, "", "", ""},
        {"notes keep it", true, "True", "Read it", "(n.p., n.d.).  Read it."},
        {"notes with their period", true, "True", "Read it.", "(n.p., n.d.).  Read it."},
        {"notes only a period", true, "True", ".", ""},
        {"not included", true, "true", "Read it", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OutputTemplateModel t;
        t.Initialize(fresh(), keys());
        t.Reset({.maxElementIndex = 0, .blankFootnote = "(n.p., n.d.).", .blankBibliography = "N.p., n.d."});
        t.Add(0, false, QString(), {"", "."});
        ReferenceClass ref;
        ref.texts = {{0, "(n.p., n.d.)"}};
        Record record;
        record.fields = {{7, c.include}, {4, c.notes}};
        auto out = fresh();
        t.ToFormattedString(*out, ref, record, false, c.footnote);
        EXPECT_EQ(out->toString(), c.text);
    }
}
