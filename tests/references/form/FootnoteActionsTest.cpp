// The reference form's store, update and insert actions and its list's
// logic without a form: the form's steps, the entry store, the document and
// the list are fakes that log what the actions ask of them, with the cases
// the form's own tests drive through its buttons and its list
// (FootnoteFormCommandsTest, FootnoteFormListTest).
#include "references/form/FootnoteActions.h"

#include <QStringList>

#include <optional>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

using reference::CitationOutput;
using reference::FootnoteActions;

// One log of every call, in order, shared by the three fakes.
struct CallLog {
    QStringList calls;
    std::string joined() const { return calls.join(u',').toStdString(); }
};

class FakeStore : public reference::IEntryStore {
public:
    explicit FakeStore(CallLog& log) : log_(log) {}
    QString storeCurrentEntry(bool& isExistingEntry) override
    {
        log_.calls << QStringLiteral("store");
        isExistingEntry = existing;
        return key;
    }
    void clearUnsavedEntry() override { log_.calls << QStringLiteral("clear"); }
    void markDocumentChanged() override { log_.calls << QStringLiteral("changed"); }
    QStringList currentKeyTexts() override { return current; }
    bool isCurrentEntry(const QStringList& keyValues) override { return keyValues == current; }
    bool isStoredInPaper(const QStringList& keyValues) override { return inPaper.contains(keyValues.join(u'|')); }
    std::optional<QString> paperLocation() override { return paper; }
    int titleColumn() override { return title; }
    void takeFieldChange(qint16 index, const QString& value) override
    {
        log_.calls << QStringLiteral("field %1=%2").arg(index).arg(value);
    }
    void resetToKey(bool keepOldValues) override
    {
        log_.calls << QStringLiteral("reset") + (keepOldValues ? " keep" : "");
    }
    void takeText(const QString&, QString& text, QString&, QString&, bool) override
    {
        log_.calls << QStringLiteral("text ") + text;
    }
    void takeValues(const StringArray& values) override
    {
        log_.calls << QStringLiteral("values ") + values.values().join(u'|');
    }
    bool removeCurrentEntry() override
    {
        log_.calls << QStringLiteral("remove");
        return keptByOwnDatabase;
    }

    // What the next store answers: "" when nothing is stored.
    QString key;
    bool existing = false;
    // The current entry's key values, the references the paper stores
    // ("title|author|year"), where the paper is, the title's cell.
    QStringList current;
    QStringList inPaper;
    std::optional<QString> paper;
    int title = -1;
    bool keptByOwnDatabase = false;

private:
    CallLog& log_;
};

class FakeDocument : public reference::IDocumentInsertion {
public:
    explicit FakeDocument(CallLog& log) : log_(log) {}
    void asOneUndoStep(const std::function<void()>& body) override
    {
        log_.calls << QStringLiteral("undo{");
        body();
        log_.calls << QStringLiteral("}");
    }
    QString outputType() override { return type; }
    bool caretTakes(const QString& outputType) override
    {
        log_.calls << QStringLiteral("caret ") + outputType;
        return caretFit;
    }
    void setStyle(const QString& style) override { log_.calls << QStringLiteral("style ") + style; }
    bool usesNumberedReferences() override { return numbered; }
    void insert(const QString& style, CitationOutput output, bool withEntry) override
    {
        log_.calls << QStringLiteral("insert %1 %2%3").arg(style).arg(qint32(output)).arg(withEntry ? " +entry" : "");
    }

    QString type = QStringLiteral("footnote");
    bool caretFit = true;
    bool numbered = false;

private:
    CallLog& log_;
};

class FakeRows;

// The form's steps: storing, updating and a key field's change run the
// actions as the form's handlers do; the others are logged.
class FakeSteps : public reference::IFootnoteSteps {
public:
    explicit FakeSteps(CallLog& log) : log_(log) {}
    bool storeEntry() override { return actions->storeEntry(); }
    bool update() override { return actions->update(); }
    void selectCurrentEntryRow() override { log_.calls << QStringLiteral("select"); }
    bool rewriteSelectedRow(const QString& displayKey) override
    {
        log_.calls << QStringLiteral("rewrite ") + displayKey;
        return rowChanges;
    }
    void addStoredRow(const QString& displayKey) override { log_.calls << QStringLiteral("add ") + displayKey; }
    void refreshList() override { log_.calls << QStringLiteral("refresh"); }
    bool isUnsavedEntrySelected() override { return rowOneSelected; }
    void clearInsertedCaption() override { log_.calls << QStringLiteral("Insert"); }
    void showEntryStored() override { log_.calls << QStringLiteral("stored"); }
    bool wantsOutput(bool bibliography) override { return bibliography ? entry : note; }
    QString chosenStyle() override { return QStringLiteral("Turabian"); }
    void keyFieldChanged(bool keepOldValues) override { actions->keyFieldChanged(keepOldValues); }
    void toggleDependentWidgets(qint16 index) override { log_.calls << QStringLiteral("toggle %1").arg(index); }
    void renderPanes() override { log_.calls << QStringLiteral("panes"); }
    void toggleInsertButtons() override { log_.calls << QStringLiteral("buttons"); }
    qint32 showKind(qint32 kind) override
    {
        log_.calls << QStringLiteral("kind %1").arg(kind);
        return refusedKind == kind ? shownKind : kind;
    }
    void removeRow(int position) override;
    void clickRow(int position, bool resetModel) override
    {
        log_.calls << QStringLiteral("click %1").arg(position) + (resetModel ? " reset" : "");
    }

    FootnoteActions* actions = nullptr;
    FakeRows* list = nullptr;
    // The kind the style refuses, and the kind then still shown.
    qint32 refusedKind = -1;
    qint32 shownKind = 0;
    bool rowOneSelected = true;
    bool rowChanges = false;
    bool note = true;
    bool entry = true;

private:
    CallLog& log_;
};

// A list of rows of four cells each, the selection a position (0: none).
class FakeRows : public reference::IReferenceRows {
public:
    int rowCount() const override { return int(rows.size()); }
    int selectedRow() const override { return selected; }
    QString cell(int position, int column) const override
    {
        ++cellReads;
        return rows.at(position - 1).value(column);
    }
    void setCell(int position, int column, const QString& text) override { rows[position - 1][column] = text; }
    bool hasRowWithTexts(const QStringList& texts) const override
    {
        for (const QStringList& row : rows)
            if (row.mid(0, 3).join(u'|').compare(texts.join(u'|'), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    std::string row(int position) const { return rows.at(position - 1).join(u'|').toStdString(); }

    QList<QStringList> rows{{"<current unsaved entry>", "", "", ""}};
    int selected = 1;
    mutable int cellReads = 0;
};

void FakeSteps::removeRow(int position)
{
    log_.calls << QStringLiteral("remove row %1").arg(position);
    list->rows.removeAt(position - 1);
}

class FootnoteActionsTest : public ::testing::Test {
public:
    FootnoteActionsTest()
    {
        steps.actions = &actions;
        steps.list = &list;
    }

    CallLog log;
    FakeStore store{log};
    FakeDocument document{log};
    FakeSteps steps{log};
    FootnoteActions actions{steps, store, document};
    FakeRows list;
};

const QString kKey = QStringLiteral("Book\bApple Orchards~~~Doe, Jane~~~~~~Thesis");

TEST_F(FootnoteActionsTest, StoringANewEntryAddsItsRowEmptiesRowOneAndMarksThePaperChanged)
{
    store.key = kKey;
    EXPECT_TRUE(actions.update());
    EXPECT_EQ(log.joined(), "store,add " + kKey.toStdString() + ",clear,refresh,Insert,changed,stored");
}

TEST_F(FootnoteActionsTest, StoringAStoredEntryRewritesItsRowAndRefitsTheListOnlyWhenACellChanged)
{
    const struct {
        const char* name;
        bool rowOneSelected;
        bool rowChanges;
        std::string calls;
    } cases[] = {
        {"its own row selected, unchanged", false, false, "store,rewrite " + kKey.toStdString()},
        {"its own row selected, changed", false, true, "store,rewrite " + kKey.toStdString() + ",refresh"},
        // Typed again in row 1: its stored row is found first.
        {"row 1 selected", true, true, "store,select,clear,rewrite " + kKey.toStdString() + ",refresh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.calls.clear();
        store.key = kKey;
        store.existing = true;
        steps.rowOneSelected = c.rowOneSelected;
        steps.rowChanges = c.rowChanges;
        EXPECT_TRUE(actions.storeEntry());
        EXPECT_EQ(log.joined(), c.calls);
    }
}

TEST_F(FootnoteActionsTest, AStoreThatStoresNothingEndsUpdateAndInsertWithNothingChanged)
{
    store.key.clear();
    EXPECT_FALSE(actions.update());
    EXPECT_EQ(log.joined(), "store");
    log.calls.clear();
    EXPECT_FALSE(actions.insert());
    EXPECT_EQ(log.joined(), "undo{,store,}");
}

TEST_F(FootnoteActionsTest, InsertPassesTheNoteOrCitationOfTheOutputTypeAndTheBibliographyEntryAsTicked)
{
    const struct {
        const char* name;
        const char* outputType;
        bool note;
        bool entry;
        bool numberedStyle;
        CitationOutput output;
    } cases[] = {
        {"citation", "citation", true, true, false, CitationOutput::Citation},
        {"footnote", "footnote", true, false, false, CitationOutput::Footnote},
        {"endnote", "endnote", true, true, false, CitationOutput::Endnote},
        // A numbered reference with "Generate this" ticked is a numbered
        // reference, not an endnote.
        {"numbered reference, note ticked", "numbered reference", true, true, false, CitationOutput::NumberedReference},
        {"no note, numbered style", "footnote", false, true, true, CitationOutput::NumberedReference},
        {"no note", "footnote", false, true, false, CitationOutput::None},
        {"neither", "footnote", false, false, false, CitationOutput::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.calls.clear();
        store.key = kKey;
        store.existing = false;
        document.type = QString::fromLatin1(c.outputType);
        document.numbered = c.numberedStyle;
        steps.note = c.note;
        steps.entry = c.entry;

        EXPECT_TRUE(actions.insert());

        // The entry is stored first, the caret checked only for a note, the
        // form's style made the document's, then the insert: one undo step.
        QStringList expected{"undo{", "store", "add " + kKey, "clear", "refresh", "Insert", "changed", "stored"};
        if (c.note)
            expected << QStringLiteral("caret ") + QString::fromLatin1(c.outputType);
        expected << QStringLiteral("style Turabian")
                 << QStringLiteral("insert Turabian %1%2").arg(qint32(c.output)).arg(c.entry ? " +entry" : "")
                 << QStringLiteral("}");
        EXPECT_EQ(log.joined(), expected.join(u',').toStdString());
        EXPECT_EQ(FootnoteActions::citationOutput(c.note, document.type, c.numberedStyle), c.output);
    }
}

TEST_F(FootnoteActionsTest, AnUnfitCaretEndsInsertAfterTheStore)
{
    store.key = kKey;
    document.caretFit = false;
    EXPECT_FALSE(actions.insert());
    EXPECT_EQ(log.joined(),
              "undo{,store,add " + kKey.toStdString() + ",clear,refresh,Insert,changed,stored,caret footnote,}");
}

// ---- Changes reaching the entry, Remove and Clear

TEST_F(FootnoteActionsTest, ATypedFieldChangesTheEntryResetsInsertAndRendersBothPanesOnce)
{
    actions.fieldChanged(false, 3, QStringLiteral("Apple Orchards"));
    EXPECT_EQ(log.joined(), "Insert,field 3=Apple Orchards,toggle 3,panes");
    // A key field: the reference of the new key becomes current (keeping
    // what was typed), then takes the value too.
    log.calls.clear();
    actions.fieldChanged(true, 0, QStringLiteral("Zebra Tales"));
    EXPECT_EQ(log.joined(), "Insert,field 0=Zebra Tales,toggle 0,select,reset keep,buttons,field 0=Zebra Tales,panes");
}

TEST_F(FootnoteActionsTest, APastedReferenceOrValuesReachTheEntryOfTheirKindUnlessTheStyleRefusesIt)
{
    QString text = QStringLiteral("Doe, Jane. Apple Orchards. 1999.");
    QString title;
    QString subTitle;
    // The row of a stored work of the same key is selected, but the entry
    // keeps what was pasted or chosen.
    EXPECT_TRUE(actions.synchronize(2, StringArray(), QString(), text, title, subTitle, true));
    EXPECT_EQ(log.joined(), "kind 2,text Doe, Jane. Apple Orchards. 1999.,select,reset keep,buttons");

    log.calls.clear();
    StringArray values(0, 1);
    values(0) = QStringLiteral("Apple Orchards");
    values(1) = QStringLiteral("Doe, Jane");
    EXPECT_TRUE(actions.synchronize(0, values, QString(), text, title, subTitle, true));
    EXPECT_EQ(log.joined(), "kind 0,values Apple Orchards|Doe, Jane,select,reset keep,buttons");

    log.calls.clear();
    steps.refusedKind = 3;
    steps.shownKind = 0;
    EXPECT_FALSE(actions.synchronize(3, values, QString(), text, title, subTitle, true));
    EXPECT_EQ(log.joined(), "kind 3");
}

TEST_F(FootnoteActionsTest, RemovingTheLastRowClicksTheNewLastRowAndMarksThePaperChanged)
{
    list.rows << QStringList{"Ann", "Zed", "", ""} << QStringList{"Bob", "Zed", "", ""};
    list.selected = 3;
    actions.remove(list);
    EXPECT_EQ(log.joined(), "remove,remove row 3,click 2 reset,changed");
    EXPECT_EQ(list.rowCount(), 2);
    // A row in the middle: the row that took its place is clicked.
    list.rows << QStringList{"Cid", "Zed", "", ""};
    list.selected = 2;
    log.calls.clear();
    actions.remove(list);
    EXPECT_EQ(log.joined(), "remove,remove row 2,click 2 reset,changed");
    EXPECT_EQ(list.row(2), "Cid|Zed||");
}

TEST_F(FootnoteActionsTest, RemovingAReferenceTheUsersDatabaseKeepsLeavesItsRowRelocated)
{
    list.rows << QStringList{"Apple Orchards", "Doe, Jane", "", "Thesis"};
    list.selected = 2;
    store.keptByOwnDatabase = true;
    actions.remove(list);
    EXPECT_EQ(log.joined(), "remove,changed");
    EXPECT_EQ(list.row(2), "Apple Orchards|Doe, Jane||My RevizeRodeziro");
}

TEST_F(FootnoteActionsTest, ClearEmptiesTheUnsavedEntryAndClicksRowOne)
{
    actions.clear(true);
    EXPECT_EQ(log.joined(), "clear,click 1 reset");
    log.calls.clear();
    actions.clear(false);
    EXPECT_EQ(log.joined(), "clear,click 1");
}

// ---- The list

TEST_F(FootnoteActionsTest, TheCurrentEntrysRowIsFoundOnAllThreeKeyColumnsWithoutRegardToCase)
{
    list.rows << QStringList{"Same Title", "Doe, Jane", "1999", "Thesis"}
              << QStringList{"Same Title", "Doe, Jane", "2001", "Thesis"}
              << QStringList{"Same Title", "Roe, Rick", "1999", "Thesis"};
    const struct {
        QStringList current;
        QString row;  // the found row's three key values
    } cases[] = {
        {{"Same Title", "Doe, Jane", "2001"}, "Same Title|Doe, Jane|2001"},
        {{"SAME title", "doe, jane", "1999"}, "Same Title|Doe, Jane|1999"},
        {{"same title", "ROE, RICK", "1999"}, "Same Title|Roe, Rick|1999"},
        {{"Same Title", "Nobody", "1999"}, "<current unsaved entry>||"},
        {{"Same Title", "", ""}, "<current unsaved entry>||"},
        {{"Same Titles", "Doe, Jane", "1999"}, "<current unsaved entry>||"},
    };
    for (const auto& c : cases) {
        store.current = c.current;
        const int position = actions.currentEntryRow(list);
        EXPECT_EQ(list.rows.at(position - 1).mid(0, 3).join(u'|'), c.row) << c.current.join(u'|').toStdString();
        // Whether a row is the current entry's is the store's answer.
        EXPECT_EQ(actions.isCurrentEntryRow(list, position),
                  position != 1 && list.rows.at(position - 1).mid(0, 3) == c.current);
    }
    EXPECT_FALSE(actions.isCurrentEntryRow(list, 0));
}

TEST_F(FootnoteActionsTest, AListWithoutTheCurrentEntrysTextsIsNotWalked)
{
    for (int i = 0; i < 50; ++i)
        list.rows << QStringList{QStringLiteral("Title %1").arg(i), "Doe, Jane", "1999", "Thesis"};
    store.current = {"Title 49", "Roe, Rick", "1999"};
    EXPECT_EQ(actions.currentEntryRow(list), 1);
    EXPECT_EQ(list.cellReads, 0);
}

TEST_F(FootnoteActionsTest, RewritingTheSelectedRowReportsExactlyWhetherACellChanged)
{
    list.rows << QStringList{"Title", "Doe, Jane", "1999", "Thesis"};
    list.selected = 2;
    store.inPaper = {"Title|Doe, Jane|1999", "TITLE|Doe, Jane|1999"};
    store.paper = QStringLiteral("Thesis");
    const auto key = [&](const QString& title, const QString& place) {
        return QStringLiteral("Book") + QChar(0x0008) + title + "~~~Doe, Jane~~~1999~~~" + place;
    };
    const struct {
        QString key;
        bool changed;
        std::string row;
    } cases[] = {
        {key("Title", "Thesis"), false, "Title|Doe, Jane|1999|Thesis"},
        {key("TITLE", "Thesis"), true, "TITLE|Doe, Jane|1999|Thesis"},
        {key("TITLE", "My RevizeRodeziro"), true, "TITLE|Doe, Jane|1999|My RevizeRodeziro"},
        {QString(), false, "TITLE|Doe, Jane|1999|My RevizeRodeziro"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(actions.rewriteSelectedRow(list, c.key), c.changed) << c.key.toStdString();
        EXPECT_EQ(list.row(2), c.row);
    }
    EXPECT_EQ(list.row(1), "<current unsaved entry>|||");
    // No row selected: nothing changes.
    list.selected = 0;
    EXPECT_FALSE(actions.rewriteSelectedRow(list, QStringLiteral("Book\bx~~~y~~~z~~~w")));
    EXPECT_EQ(list.row(2), "TITLE|Doe, Jane|1999|My RevizeRodeziro");
}

// Stored while the paper was still "Document1", then saved as "my paper":
// the paper's references are where the paper is now, the user's own
// database keeps what it says.
TEST_F(FootnoteActionsTest, AReopenedPapersReferencesAreWhereThePaperIsNow)
{
    store.inPaper = {"beta|Doe, Jane|1999"};
    store.paper = QStringLiteral("my paper");
    const QString key = QStringLiteral("Book") + QChar(0x0008) + QStringLiteral("beta~~~Doe, Jane~~~1999~~~");
    EXPECT_EQ(actions.shownCells(key + "Document1"), (QStringList{"beta", "Doe, Jane", "1999", "my paper"}));
    EXPECT_EQ(actions.shownCells(key + "My RevizeRodeziro"),
              (QStringList{"beta", "Doe, Jane", "1999", "My RevizeRodeziro"}));
    // Not this paper's, or no paper: the location recorded.
    const QString other =
        QStringLiteral("Book") + QChar(0x0008) + QStringLiteral("gamma~~~Doe, Jane~~~1999~~~Document1");
    EXPECT_EQ(actions.shownCells(other), (QStringList{"gamma", "Doe, Jane", "1999", "Document1"}));
    store.paper.reset();
    EXPECT_EQ(actions.shownCells(key + "Document1"), (QStringList{"beta", "Doe, Jane", "1999", "Document1"}));
}

TEST_F(FootnoteActionsTest, TheTitleOfARowIsTheStoresTitleCellAndTheTextOtherwise)
{
    list.rows << QStringList{"Aardvark", "Doe, Jane", "Encyclopedia of Animals", "Thesis"};
    store.title = 2;
    EXPECT_EQ(actions.titleOf(list, 2), QStringLiteral("Encyclopedia of Animals"));
    store.title = -1;
    EXPECT_EQ(actions.titleOf(list, 2), QStringLiteral("Aardvark"));
    EXPECT_EQ(actions.titleOf(list, 0), QString());
}

}  // namespace
}  // namespace quillo::test
