// The reference form's list of the current kind's references: row 1 stands
// for the entry being typed, the rows after it for the stored references
// (their three key values and their location). Rebuilding, selecting,
// clicking, sorting by a header, the Delete key, and the Insert buttons'
// tooltip.
#include "helpers/ui/ListViewColumnResizer.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ListView.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "references/Library.h"
#include "references/controller/KwRefController.h"
#include "references/form/FootnoteActions.h"
#include "references/form/FormController.h"
#include "references/form/FootnoteForm.h"
#include "references/frames/EntryFrames.h"
#include "services/tooltip/Tooltip.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>

namespace quillo::reference {

namespace {

const Module kModule("FootnoteForm");

// The caption of row 1, the entry being typed.
const QString kCurrentUnsavedEntry = QStringLiteral("<current unsaved entry>");
// VB's key code of the Delete key.
constexpr qint16 kKeyDelete = 46;

frames::IEntryFrameContainer& listContainer(const std::shared_ptr<frames::IEntryFrameContainer>& container)
{
    if (!container)
        throw Error::objectNotSet(QString::fromLatin1(FootnoteForm::kFormName));
    return *container;
}

// Delete as VB's key code; the other keys keep Qt's code, whose letters and
// digits are VB's.
qint16 vbKeyCode(int qtKey) { return qtKey == Qt::Key_Delete ? kKeyDelete : qint16(qtKey & 0x7fff); }

qint16 vbShift(Qt::KeyboardModifiers modifiers)
{
    return qint16((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
                  (modifiers & Qt::AltModifier ? 4 : 0));
}

// Runs the list's key-down handler for every key pressed in the list, before
// the list handles the key (and reports a row the key selects as a click,
// forms::onItemClick).
class ListKeyFilter : public QObject {
public:
    ListKeyFilter(forms::ListView* list, std::function<void(qint16, qint16)> keyDown)
        : QObject(list), list_(list), keyDown_(std::move(keyDown))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == list_ && event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            keyDown_(vbKeyCode(key->key()), vbShift(key->modifiers()));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    forms::ListView* list_;
    std::function<void(qint16, qint16)> keyDown_;
};

}  // namespace

void FootnoteForm::connectListEvents()
{
    forms::onItemClick(mReferenceListView, [this](QTreeWidgetItem* item) { ReferenceListView_ItemClick(item); });
    connect(mReferenceListView, &forms::ListView::columnClick, this,
            [this](int column) { ReferenceListView_ColumnClick(column); });
    // Installed after the item-click handling, so the key reaches it first.
    mReferenceListView->installEventFilter(new ListKeyFilter(
        mReferenceListView, [this](qint16 code, qint16 shift) { ReferenceListView_KeyDown(code, shift); }));
}

void FootnoteForm::ReinitializeReferenceListView(qint32 whichType, const StringArray& keyValues)
{
    Frame f(context(), kModule, "ReinitializeReferenceListView", {{"whichType", whichType}}, this);
    f.run([&] {
        mListViewColumnResizer->enableRefreshs(false);
        ResetReferenceListView(whichType);
        if (keyValues.hasStorage())
            for (qint32 i = keyValues.lBound(); i <= keyValues.uBound(); ++i)
                addReferenceListViewItem(keyValues(i), false, false);
        mListViewColumnResizer->Sort();
        addReferenceListViewItem(QString(), true, false);
        selectItemInReferenceListView();
        // Refreshing stays off until the database worker's post-complete
        // notice switches it on again.
    });
}

void FootnoteForm::ResetReferenceListView(qint32 whichType)
{
    Frame f(context(), kModule, "ResetReferenceListView", {{"whichType", whichType}}, this);
    f.run([&] {
        QStringList columnNames;
        listContainer(mFrameContainer).setReferenceListColumnNames(qint16(whichType), columnNames);
        mReferenceListView->clear();
        for (int column = 0; column < 4; ++column) {
            mReferenceListView->setColumnIconKey(column,
                                                 column == 0 ? QStringLiteral("upArrow") : QStringLiteral("noArrow"));
            mReferenceListView->headerItem()->setText(column, columnNames.value(column));
        }
    });
}

void FootnoteForm::addReferenceListViewItem(const QString& values, bool newItem, bool inSortedOrder)
{
    Frame f(context(), kModule, "addReferenceListViewItem",
            {{"values", values}, {"newItem", newItem}, {"inSortedOrder", inSortedOrder}}, this);
    f.run([&] {
        if (!newItem && values.isEmpty())
            return;
        if (newItem) {
            if (newWords.isEmpty())
                newWords = {kCurrentUnsavedEntry, QString(), QString(), QString()};
            qint16 index = 1;
            qint16 firstRowHeader = 0;
            mListViewColumnResizer->addRow(newWords, index, firstRowHeader, false);
            return;
        }
        qint16 index = -1;
        qint16 firstRowHeader = 1;
        const qint16 position =
            mListViewColumnResizer->addRow(actions().shownCells(values), index, firstRowHeader, inSortedOrder);
        if (inSortedOrder)
            ReferenceListView_SimulateClick(position, true);
    });
}

bool FootnoteForm::updateSelectedReferenceListViewItem(const QString& key)
{
    bool changed = false;
    Frame f(context(), kModule, "updateSelectedReferenceListViewItem", {{"key", key}}, this);
    f.run([&] { changed = actions().rewriteSelectedRow(actionRows(), key); });
    return changed;
}

void FootnoteForm::selectItemInReferenceListView()
{
    Frame f(context(), kModule, "selectItemInReferenceListView", {}, this);
    f.run([&] {
        if (suppressReferenceListViewChange)
            return;
        if (isSameEntry(mReferenceListView->currentItem()))
            return;
        selectInReferenceListView(qint16(actions().currentEntryRow(actionRows())));
    });
}

void FootnoteForm::selectInReferenceListView(qint16 index)
{
    Frame f(context(), kModule, "selectInReferenceListView", {{"index", index}}, this);
    f.run([&] {
        if (mReferenceListView->rowCount() == 0)
            return;
        QTreeWidgetItem* row = mReferenceListView->row(index);
        if (!row)
            throw Error(35600, QStringLiteral("Index out of bounds"), QString::fromLatin1(kFormName));
        mReferenceListView->setCurrentItem(row);
        mReferenceListView->scrollToItem(row);
        setEnableStateOfRemoveButton();
    });
}

void FootnoteForm::ReferenceListView_SimulateClick(qint16 index, bool ResetModel)
{
    Frame f(context(), kModule, "ReferenceListView_SimulateClick", {{"index", index}, {"ResetModel", ResetModel}},
            this);
    f.run([&] {
        QTreeWidgetItem* row = mReferenceListView->row(index);
        if (!row)
            throw Error(35600, QStringLiteral("Index out of bounds"), QString::fromLatin1(kFormName));
        mReferenceListView->setCurrentItem(row);
        ReferenceListView_ItemClickImpl(row, ResetModel);
        mReferenceListView->scrollToItem(row);
    });
}

void FootnoteForm::ReferenceListView_ItemClick(QTreeWidgetItem* item)
{
    Frame f(context(), kModule, "ReferenceListView_ItemClick", {}, this);
    f.run([&] { setInsertedCaption(false); }) && f.run([&] { ReferenceListView_ItemClickImpl(item, true); });
}

void FootnoteForm::ReferenceListView_ItemClickImpl(QTreeWidgetItem* item, bool ResetModel)
{
    Frame f(context(), kModule, "ReferenceListView_ItemClickImpl", {{"ResetModel", ResetModel}}, this);
    f.run([&] {
        if (suppressReferenceListViewChange)
            return;
        if (ResetModel) {
            suppressReferenceListViewChange = true;
            try {
                const std::shared_ptr<KwRefController> controller = formController();
                controller->ResetModel(true, false);
                listContainer(mFrameContainer).Reset(qint16(controller->currentModelType()));
            } catch (...) {
                suppressReferenceListViewChange = false;
                throw;
            }
            suppressReferenceListViewChange = false;
        }
        updateNewButtonCaption(mReferenceListView->positionOf(item) == 1);
        updatePreviewPanes(true, true);
        setEnableStateOfRemoveButton();
        ToggleInsertButtons();
    });
}

void FootnoteForm::ReferenceListView_ColumnClick(int column)
{
    Frame f(context(), kModule, "ReferenceListView_ColumnClick", {{"column", column}}, this);
    f.run([&] {
        // Row 1 takes no part in the sort: out before, back in after. The
        // list would pass the selection of a removed row on to its
        // neighbour: row 1, when selected, is selected again (not clicked).
        const bool rowOneSelected = isCurrentUnsavedEntrySelected();
        mReferenceListView->removeRow(1);
        if (rowOneSelected)
            mReferenceListView->setCurrentItem(nullptr);
        mListViewColumnResizer->ColumnClick(column);
        addReferenceListViewItem(QString(), true, false);
        if (rowOneSelected)
            mReferenceListView->setCurrentItem(mReferenceListView->row(1));
    });
}

void FootnoteForm::ReferenceListView_KeyDown(qint16 KeyCode, qint16 Shift)
{
    Frame f(context(), kModule, "ReferenceListView_KeyDown", {{"KeyCode", KeyCode}, {"Shift", Shift}}, this);
    f.run([&] {
        if (KeyCode != kKeyDelete)
            return;
        const int position = mReferenceListView->positionOf(mReferenceListView->currentItem());
        if (position > 1)
            actions().remove(actionRows());
    });
}

void FootnoteForm::SelectedKeyValues(StringArray& values)
{
    Frame f(context(), kModule, "SelectedKeyValues", {}, this);
    f.run([&] {
        values = StringArray(0, 2);
        if (const QTreeWidgetItem* row = mReferenceListView->currentItem())
            for (int i = 0; i < 3; ++i)
                values(i) = row->text(i);
    });
}

bool FootnoteForm::isSameEntry(QTreeWidgetItem* item)
{
    bool same = false;
    Frame f(context(), kModule, "isSameEntry", {}, this);
    f.run([&] {
        if (item)
            same = actions().isCurrentEntryRow(actionRows(), mReferenceListView->positionOf(item));
    });
    return same;
}

bool FootnoteForm::isCurrentUnsavedEntrySelected() const
{
    const QTreeWidgetItem* row = mReferenceListView->currentItem();
    return row && mReferenceListView->positionOf(row) == 1;
}

QString FootnoteForm::getTitleFromItem(QTreeWidgetItem* item)
{
    QString title;
    Frame f(context(), kModule, "getTitleFromItem", {}, this);
    f.run([&] {
        if (item)
            title = actions().titleOf(actionRows(), mReferenceListView->positionOf(item));
    });
    return title;
}

QString FootnoteForm::getTooltipStr(bool insertAndClose)
{
    // Each value and each line is a step of its own: a failing step is
    // skipped, its line stays empty, and nothing is reported.
    QString buttonName;
    QString citation;
    QString formatType;
    resumeNext([&] { buttonName = insertAndClose ? QStringLiteral("Insert and Close") : QStringLiteral("Insert"); });
    resumeNext([&] { citation = CommonPropertyFunctions::outputType(context()); });
    resumeNext([&] { formatType = CommonPropertyFunctions::formatType(context()); });
    const auto hasDocument = [&] { return CommonWordInteractionFunctions::Documents(context())->Count() > 0; };
    const auto documentName = [&] { return CommonWordInteractionFunctions::ActiveDocument(context())->Name(); };

    QStringList lines;
    // A line made by a step; it stays empty when the step fails.
    const auto addLine = [&](const std::function<QString()>& make) {
        QString line;
        resumeNext([&] { line = make(); });
        lines << line;
    };
    addLine([&] {
        auto tip = CommonPropertyFunctions::tooltip(context());
        if (!tip)
            throw Error::objectNotSet(QString::fromLatin1(kFormName));
        return tip->TooltipBackground(QStringLiteral("Clicking ") + buttonName + QStringLiteral(" will:"));
    });
    lines << QStringLiteral("- Add your reference to the database.");
    bool wanted = false;
    resumeNext([&] { wanted = shouldOutput(false); });
    if (wanted)
        addLine([&] {
            if (!hasDocument())
                return QString();
            return QStringLiteral("- Generate this <b>") + citation + QStringLiteral("</b> at <b>") + documentName() +
                   QStringLiteral("</b>'s cursor location<br>in the <b>") + formatType + QStringLiteral("</b> format.");
        });
    wanted = false;
    resumeNext([&] { wanted = shouldOutput(true); });
    if (wanted)
        addLine([&] {
            if (!hasDocument())
                return QString();
            return QStringLiteral("- Generate this <b>reference entry</b> into <b>") + documentName() +
                   QStringLiteral("</b><br>in the <b>") + formatType + QStringLiteral("</b> format.");
        });
    if (insertAndClose)
        lines << QStringLiteral("- <b>Close</b> this window and return you to your document");
    lines << QStringLiteral("<br>To insert the ") + citation + QStringLiteral(" in another document, click on it ");
    lines << QStringLiteral("and position the cursor to where you want to insert the ") + citation +
                 QStringLiteral(".");
    lines << QStringLiteral("<br>Then click ") + buttonName + QStringLiteral(" to insert the ") + citation +
                 QStringLiteral(" into your document.");
    lines << QStringLiteral("<br>Note: You can update references after you click ") + buttonName + QStringLiteral(".");
    lines << QStringLiteral("Just click on the reference and type.");
    return lines.join(QStringLiteral("<br>"));
}

}  // namespace quillo::reference
