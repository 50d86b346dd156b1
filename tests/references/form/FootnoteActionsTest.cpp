// The reference form's store, update and insert actions without a form: the
// form's steps, the entry store and the document are fakes that log what
// the actions ask of them, with the cases the form's own tests drive
// through its buttons (FootnoteFormCommandsTest).
#include "references/form/FootnoteActions.h"

#include <QStringList>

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

    // What the next store answers: "" when nothing is stored.
    QString key;
    bool existing = false;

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

// The form's steps: storing and updating run the actions as the form's
// handlers do; the others are logged.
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

    FootnoteActions* actions = nullptr;
    bool rowOneSelected = true;
    bool rowChanges = false;
    bool note = true;
    bool entry = true;

private:
    CallLog& log_;
};

class FootnoteActionsTest : public ::testing::Test {
public:
    FootnoteActionsTest() { steps.actions = &actions; }

    CallLog log;
    FakeStore store{log};
    FakeDocument document{log};
    FakeSteps steps{log};
    FootnoteActions actions{steps, store, document};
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

}  // namespace
}  // namespace quillo::test
