#include "typing/keyvant/popup/PopupMenu.h"

#include "common/runtime/LanguageExtensions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/Error.h"
#include "typing/keyvant/Library.h"

#include <limits>

namespace quillo::keyvant {

namespace {

const Module kModule("PopupMenu");

// The 16-bit number of a list position, as the menu counts its items.
qint16 itemIndex(qsizetype position)
{
    if (position > std::numeric_limits<qint16>::max())
        throw Error::overflow(QString::fromLatin1(kLibraryName));
    return qint16(position);
}

// How long a gloss may run in a row's caption before it is cut at a blank.
constexpr qsizetype kGlossLength = 40;

// The gloss of an entry, for a caption: its definition without the back
// end's "Definition: ", cut at a blank within kGlossLength characters.
QString shortGloss(const DictionaryEntry& entry)
{
    QString gloss = entry.definition();
    if (gloss.startsWith(QLatin1String("Definition: ")))
        gloss = gloss.mid(12);
    gloss = gloss.simplified();
    if (gloss.size() <= kGlossLength)
        return gloss;
    const qsizetype blank = gloss.lastIndexOf(QLatin1Char(' '), kGlossLength);
    return gloss.left(blank > 0 ? blank : kGlossLength) + QChar(0x2026);
}

// The captions of the menu's rows, one per entry. Where two meanings read
// alike ("big (adj.)" for two senses of "large"), each of them is told by
// its next word ("big, large (adj.)"), else by its gloss ("big (adj.):
// above average in size"), so that no two rows of the menu read alike.
QStringList distinctCaptions(const DictionaryEntries& entries)
{
    QStringList captions;
    if (!entries.hasStorage())
        return captions;
    for (qint32 i = entries.lBound(); i <= entries.uBound(); ++i)
        captions << (entries(i) ? entries(i)->caption() : QString());
    const QStringList plain = captions;
    auto taken = [&](const QString& candidate) { return captions.contains(candidate) || plain.contains(candidate); };
    for (qsizetype i = 0; i < captions.size(); ++i) {
        if (plain.count(plain.at(i)) < 2 || !entries(entries.lBound() + qint32(i)))
            continue;
        const DictionaryEntry& entry = *entries(entries.lBound() + qint32(i));
        const QString word = entry.word();
        // The part of speech as the caption writes it: " (adj.)", or "".
        const QString speech = plain.at(i).mid(word.size());
        QString caption;
        const Array<QString> synonyms = entry.synonyms();
        for (const QString& next : synonyms.hasStorage() ? synonyms.values() : QStringList()) {
            const QString candidate = word + QStringLiteral(", ") + next + speech;
            if (next != word && !taken(candidate)) {
                caption = candidate;
                break;
            }
        }
        if (caption.isEmpty()) {
            const QString gloss = shortGloss(entry);
            if (!gloss.isEmpty() && !taken(plain.at(i) + QStringLiteral(": ") + gloss))
                caption = plain.at(i) + QStringLiteral(": ") + gloss;
        }
        // Meanings that nothing tells apart are counted.
        for (int n = 2; caption.isEmpty() || taken(caption); ++n)
            caption = plain.at(i) + QStringLiteral(" [%1]").arg(n);
        captions[i] = caption;
    }
    return captions;
}

}  // namespace

PopupMenu::PopupMenu()
{
    trap(context(), kModule, "Class_Initialize", {}, this, [&] {
        mNumericShortCutStrs(0) = QStringLiteral("&");
        mNumericShortCutStrs(2) = QStringLiteral(" ");
    });
}

bool PopupMenu::Reinitialize(bool hasChanged, const DictionaryEntries& entries)
{
    const Array<ObjectPtr> entryList = entryObjects(entries);
    Frame f(context(), kModule, "Reinitialize", {{"hasChanged", hasChanged}, {"entries", entryList}}, this);
    bool result = false;
    host::CommandBarControlsPtr controls;
    f.run([&] {
        if (mCommandBar && mCommandBar->Visible())
            return;  // a popup is still showing
        result = true;
        if (!hasChanged && mCommandBar)
            return;  // the held bar stays, controls included
        // Adding the bar and reading its controls answer False on failure,
        // without asking anybody; the held bar stays when adding failed.
        try {
            host::HostApplication* word = CommonWordInteractionFunctions::Application(context());
            if (!word)
                throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
            mCommandBar = word->CommandBars()->Add(kPopupBarName, host::msoBarPopup, std::nullopt, true);
            controls = mCommandBar->Controls();
        } catch (const std::exception&) {
            result = false;
        }
    }) &&
        controls&& f.run([&] { FillMenu(controls, entries); });
    return result;
}

void PopupMenu::FillMenu(const host::CommandBarControlsPtr& menu, const DictionaryEntries& entries)
{
    const Array<ObjectPtr> entryList = entryObjects(entries);
    trap(context(), kModule, "FillMenu", {{"menu", menu}, {"entries", entryList}}, this, [&] {
        if (!entries.hasStorage())
            return;
        const QStringList captions = distinctCaptions(entries);
        for (qint32 i = entries.lBound(); i <= entries.uBound(); ++i)
            AddButton(menu, entries(i), itemIndex(i), captions.at(i - entries.lBound()));
    });
}

void PopupMenu::AddButton(const host::CommandBarControlsPtr& menu, const DictionaryEntryPtr& entry, qint16 index,
                          const QString& caption)
{
    Frame f(context(), kModule, "AddButton", {{"menu", menu}, {"entry", entry}, {"index", index}, {"caption", caption}},
            this);
    Array<QString> synonyms, antonyms;
    host::CommandBarControlPtr control;
    bool action = false;
    f.locals({{"synonyms", synonyms}, {"antonyms", antonyms}, {"control", control}, {"action", action}});
    f.run([&] {
        synonyms = entry->synonyms();
        antonyms = entry->antonyms();
    }) &&
        f.run([&] {
            action = isEmptyArrayString(context(), synonyms) && isEmptyArrayString(context(), antonyms);
            control = menu->Add(action ? host::msoControlButton : host::msoControlPopup, std::nullopt, {}, 0, true);
            InitControl(control, caption, entry->word(), action, index);
        }) &&
        !action && f.run([&] {
            const host::CommandBarControlsPtr submenu = control->Controls();
            const QStringList synonymList = isEmptyArrayString(context(), synonyms) ? QStringList() : synonyms.values();
            for (qsizetype i = 0; i < synonymList.size(); ++i) {
                InitControl(submenu->Add(host::msoControlButton, std::nullopt, {}, 0, true), synonymList.at(i),
                            synonymList.at(i), true, itemIndex(i));
            }
            if (isEmptyArrayString(context(), antonyms))
                return;
            const QStringList antonymList = antonyms.values();
            for (qsizetype k = 0; k < antonymList.size(); ++k) {
                InitControl(submenu->Add(host::msoControlButton, std::nullopt, {}, 0, true),
                            antonymList.at(k) + kAntonymMark, antonymList.at(k), true,
                            itemIndex(synonymList.size() + k));
            }
        });
}

void PopupMenu::InitControl(const host::CommandBarControlPtr& button, const QString& caption, const QString& tag,
                            bool action, qint16 index)
{
    Frame f(context(), kModule, "InitControl",
            {{"button", button}, {"caption", caption}, {"tag", tag}, {"action", action}, {"index", index}}, this);
    f.run([&] { button->setCaption(addNumericShortCut(caption, qint16(index + 1))); }) &&
        f.run([&] { button->setTag(tag); }) && f.run([&] {
            button->setOnAction(action ? kPopupAction : QString());
            button->setParameter(action ? kPopupParameter : QString());
        });
}

QString PopupMenu::addNumericShortCut(const QString& caption, qint16 count)
{
    return trap(context(), kModule, "addNumericShortCut", {{"caption", caption}, {"count", count}}, this, [&] {
        mNumericShortCutStrs(1) = QString::number(count);
        mNumericShortCutStrs(3) = caption;
        return mNumericShortCutStrs.values().join(QString());
    });
}

void PopupMenu::Show(qint32 x, qint32 y)
{
    trap(context(), kModule, "Show", {{"x", x}, {"y", y}}, this, [&] {
        if (!mCommandBar)
            return;
        // The bar stays alive while it shows, also when Hide forgets it
        // from inside the popup's loop.
        const host::CommandBarPtr bar = mCommandBar;
        bar->ShowPopup(x, y + 10);
    });
}

void PopupMenu::Hide()
{
    trap(context(), kModule, "Hide", {}, this, [&] {
        if (mCommandBar)
            resumeNext([&] { mCommandBar->Delete(); });
        mCommandBar.reset();
    });
}

void PopupMenu::dumpModuleVariables(DumpVariables& d) const
{
    d("mNumericShortCutStrs", mNumericShortCutStrs)("mCommandBar", mCommandBar);
}

}  // namespace quillo::keyvant
