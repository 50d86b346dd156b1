#pragma once
// PopupMenu: the synonym popup, a temporary pop-up command bar of Word built
// from the dictionary entries of the word under the mouse. Each entry is one
// numbered control; an entry with synonyms or antonyms opens a numbered
// submenu of them (synonyms first, then the antonyms with " (ant.)"). Every
// actionable control runs the template's "ExecuteKwP" with "KeyvantClick"
// and carries its replacement word as tag:
//
//     large (adj.): big, huge; ant. small   ->  "&1 large (adj.)"  (tag "large", opens:)
//                                                   "&1 big", "&2 huge", "&3 small (ant.)"
//     turn-off entry                        ->  "&2 Turn off QuilloXray"  (a button)
//
// No two rows read alike: two meanings headed by the same word and part of
// speech add their next word ("big, large (adj.)"), else their gloss.
//
//     PopupMenu menu;
//     if (menu.Reinitialize(model.hasChanged(), model.rootEntries()))
//         menu.Show(x, y);   // returns when the popup has closed
//     menu.Hide();           // deletes the bar
//
// A control's 0-based position is the index the popup listener and the
// dictionary model share: the entry's index at the top, the synonym's index
// (or the number of synonyms plus the antonym's index) in a submenu.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "platform/host/CommandBars.h"
#include "platform/host/CommandIds.h"
#include "typing/keyvant/dictionary/DictionaryEntry.h"

#include <QString>

namespace quillo::keyvant {

// The bar's name, which is also the caption of the popup's window by which
// the popup listener finds it.
inline const QString kPopupBarName = QStringLiteral("Keyvant");
// What an actionable control runs: the template's macro and its command.
inline const QString kPopupAction = QString::fromLatin1(host::commandIds::kExecuteKwP);
inline const QString kPopupParameter = QString::fromLatin1(host::commandIds::kKeyvantClick);
// Added to an antonym's caption, never to its tag.
inline const QString kAntonymMark = QStringLiteral(" (ant.)");

class PopupMenu : public Object, public ModuleVariables {
public:
    PopupMenu();

    // Makes sure that a bar for `entries` exists: False while the held bar
    // shows (nothing changes) or when the bar cannot be added (the held bar
    // stays). With hasChanged, or with no bar held, a new bar is added
    // without deleting the held one; otherwise the held bar stays as it is.
    bool Reinitialize(bool hasChanged, const DictionaryEntries& entries);
    // Pops the held bar up at x, y + 10 (screen pixels) and returns when it
    // has closed; nothing without a bar.
    void Show(qint32 x, qint32 y);
    // Deletes the held bar, every failure ignored, and forgets it.
    void Hide();

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    void FillMenu(const host::CommandBarControlsPtr& menu, const DictionaryEntries& entries);
    // `caption` is the row's caption: the entry's, told apart from the
    // other rows' where two read alike.
    void AddButton(const host::CommandBarControlsPtr& menu, const DictionaryEntryPtr& entry, qint16 index,
                   const QString& caption);
    void InitControl(const host::CommandBarControlPtr& button, const QString& caption, const QString& tag, bool action,
                     qint16 index);
    QString addNumericShortCut(const QString& caption, qint16 count);

    Array<QString> mNumericShortCutStrs{0, 3};  // "&", the number, " ", the caption
    host::CommandBarPtr mCommandBar;
};

}  // namespace quillo::keyvant
