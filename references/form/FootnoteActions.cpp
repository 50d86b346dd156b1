// The reference form's store, update, insert, remove and clear actions, how a
// change reaches its entry, and the logic of its reference list, apart from
// the widgets.
#include "references/form/FootnoteActions.h"

#include "platform/automation/Error.h"
#include "references/Library.h"
#include "references/interfaces/OwnDatabase.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

namespace quillo::reference {

namespace {

// A display key: the model's name, U+0008, then four values joined by "~~~".
const QString kDisplayNameMark = QString(QChar(0x0008));
const QString kDisplayValueSeparator = QStringLiteral("~~~");
// The cell of a row's location.
constexpr qsizetype kRowLocationColumn = 3;
// The cells of a row's key values.
constexpr int kKeyColumns = 3;
constexpr int kCells = 4;

QStringList keyCells(const IReferenceRows& rows, int position)
{
    QStringList cells;
    for (int column = 0; column < kKeyColumns; ++column)
        cells << rows.cell(position, column);
    return cells;
}

}  // namespace

FootnoteActions::FootnoteActions(IFootnoteSteps& steps, IEntryStore& store, IDocumentInsertion& document)
    : steps_(steps), store_(store), document_(document)
{
}

bool FootnoteActions::storeEntry()
{
    bool isExistingEntry = false;
    const QString key = store_.storeCurrentEntry(isExistingEntry);
    if (key.isEmpty())
        return false;
    bool needsRefresh = false;
    if (isExistingEntry) {
        if (steps_.isUnsavedEntrySelected()) {
            steps_.selectCurrentEntryRow();
            store_.clearUnsavedEntry();
        }
        needsRefresh = steps_.rewriteSelectedRow(key);
    } else {
        steps_.addStoredRow(key);
        store_.clearUnsavedEntry();
        needsRefresh = true;
    }
    if (needsRefresh)
        steps_.refreshList();
    return true;
}

bool FootnoteActions::update()
{
    if (!steps_.storeEntry())
        return false;
    steps_.clearInsertedCaption();
    store_.markDocumentChanged();
    steps_.showEntryStored();
    return true;
}

bool FootnoteActions::insert()
{
    bool inserted = false;
    // Storing and inserting the reference is one undo step of its own,
    // together with what opening the form changed when nothing came between.
    document_.asOneUndoStep([&] {
        if (!steps_.update())
            return;
        const QString outputType = document_.outputType();
        if (steps_.wantsOutput(false) && !document_.caretTakes(outputType))
            return;
        const QString style = steps_.chosenStyle();
        document_.setStyle(style);
        // The numbered style is asked about only when no note is wanted.
        const bool wantsNote = steps_.wantsOutput(false);
        const bool numbered = !wantsNote && document_.usesNumberedReferences();
        document_.insert(style, citationOutput(wantsNote, outputType, numbered), steps_.wantsOutput(true));
        inserted = true;
    });
    return inserted;
}

CitationOutput FootnoteActions::citationOutput(bool wantsNote, const QString& outputType, bool numberedStyle)
{
    // A note or citation wanted: the inserter of its output type (a
    // numbered reference is inserted as one, not as an endnote).
    if (wantsNote)
        return outputType == QLatin1String("citation")             ? CitationOutput::Citation
               : outputType == QLatin1String("footnote")           ? CitationOutput::Footnote
               : outputType == QLatin1String("numbered reference") ? CitationOutput::NumberedReference
                                                                   : CitationOutput::Endnote;
    return numberedStyle ? CitationOutput::NumberedReference : CitationOutput::None;
}

void FootnoteActions::fieldChanged(bool isKeyField, qint16 index, const QString& value)
{
    steps_.clearInsertedCaption();
    store_.takeFieldChange(index, value);
    steps_.toggleDependentWidgets(index);
    if (isKeyField) {
        steps_.keyFieldChanged(true);
        // The key change may have made another reference current.
        store_.takeFieldChange(index, value);
    }
    steps_.renderPanes();
}

void FootnoteActions::keyFieldChanged(bool keepOldValues)
{
    steps_.selectCurrentEntryRow();
    store_.resetToKey(keepOldValues);
    steps_.toggleInsertButtons();
}

bool FootnoteActions::synchronize(qint32 kind, const StringArray& values, const QString& previousAuthor, QString& text,
                                  QString& title, QString& subTitle, bool synchronizeGUI)
{
    // A kind the style cannot make yet was refused: the reference is not
    // written into the entry of the kind still shown.
    if (steps_.showKind(kind) != kind)
        return false;
    if (values.isEmpty())
        store_.takeText(previousAuthor, text, title, subTitle, synchronizeGUI);
    else
        store_.takeValues(values);
    // The list moves to a stored work of the same key, but the entry keeps
    // what was pasted or chosen, as it keeps what is typed: a copy of the
    // stored work in its place would leave the fields showing what was read
    // and insert the stored work's kind and facts (a magazine's cited page
    // lost to a newspaper of the same author, title and date).
    steps_.keyFieldChanged(true);
    return true;
}

void FootnoteActions::remove(IReferenceRows& rows)
{
    if (store_.removeCurrentEntry()) {
        // The user's own database keeps it: the row stays, relocated.
        if (const int position = rows.selectedRow(); position >= 1)
            rows.setCell(position, kRowLocationColumn, kOwnDatabaseLocation);
    } else {
        int lastIndex = rows.selectedRow();
        steps_.removeRow(lastIndex);
        if (lastIndex > rows.rowCount())
            lastIndex = rows.rowCount();
        steps_.clickRow(lastIndex, true);
    }
    store_.markDocumentChanged();
}

void FootnoteActions::clear(bool resetModel)
{
    store_.clearUnsavedEntry();
    steps_.clickRow(1, resetModel);
}

int FootnoteActions::currentEntryRow(const IReferenceRows& rows)
{
    // The current entry's texts are read once for the whole walk, and a
    // list that holds no row with them is not walked at all: a paste of
    // many new references asks once per reference.
    const QStringList current = store_.currentKeyTexts();
    if (!rows.hasRowWithTexts(current))
        return 1;
    for (int position = 1; position <= rows.rowCount(); ++position) {
        const QStringList cells = keyCells(rows, position);
        bool same = true;
        for (int i = 0; i < kKeyColumns && same; ++i)
            same = QString::compare(cells.at(i), current.value(i), Qt::CaseInsensitive) == 0;
        if (same)
            return position;
    }
    return 1;
}

bool FootnoteActions::isCurrentEntryRow(const IReferenceRows& rows, int position)
{
    if (position < 1 || position > rows.rowCount())
        return false;
    return store_.isCurrentEntry(keyCells(rows, position));
}

bool FootnoteActions::rewriteSelectedRow(IReferenceRows& rows, const QString& displayKey)
{
    if (displayKey.isEmpty())
        return false;
    const int position = rows.selectedRow();
    if (position < 1)
        return false;
    QString marked = displayKey;
    QStringList pieces = marked.replace(kDisplayValueSeparator, kDisplayNameMark).split(kDisplayNameMark);
    if (pieces.size() < kCells + 1)
        throw Error(9, QStringLiteral("Subscript out of range"), QStringLiteral("FootnoteForm"));
    pieces[kRowLocationColumn + 1] = shownLocation(pieces.mid(1));
    bool changed = false;
    // Exact comparisons: a change of letter case counts.
    for (int column = 0; column < kCells; ++column) {
        if (rows.cell(position, column) != pieces.at(column + 1)) {
            rows.setCell(position, column, pieces.at(column + 1));
            changed = true;
        }
    }
    return changed;
}

QString FootnoteActions::titleOf(const IReferenceRows& rows, int position)
{
    if (position <= 1 || position > rows.rowCount())
        return QString();
    const int column = store_.titleColumn();
    return rows.cell(position, column == -1 ? 0 : column);
}

QStringList FootnoteActions::shownCells(const QString& displayKey)
{
    QString rest = displayKey;
    if (rest.contains(kDisplayNameMark))
        kwstring::instanceFor(context()).removeBefore(rest, kDisplayNameMark);
    QStringList shown = rest.split(kDisplayValueSeparator);
    if (shown.size() > kRowLocationColumn)
        shown[kRowLocationColumn] = shownLocation(shown);
    return shown;
}

QString FootnoteActions::shownLocation(const QStringList& cells)
{
    // A reference this paper stores is where the paper is now, under the
    // document's current name without its extension (as a new reference
    // records it), whatever name it was recorded under before the paper was
    // saved and opened again ("Document1").
    const QString recorded = cells.value(kRowLocationColumn);
    if (recorded.isEmpty() || recorded == kOwnDatabaseLocation || cells.size() <= kRowLocationColumn)
        return recorded;
    if (!store_.isStoredInPaper(cells.mid(0, kKeyColumns)))
        return recorded;
    return store_.paperLocation().value_or(recorded);
}

}  // namespace quillo::reference
