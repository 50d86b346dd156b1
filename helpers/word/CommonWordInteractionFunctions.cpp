#include "helpers/word/CommonWordInteractionFunctions.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/LibraryContext.h"
#include "platform/automation/VbConvert.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/DocumentWindow.h"
#include "platform/word/WordError.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/model/Edit.h"
#include "platform/word/om/Find.h"
#include "platform/word/om/InlineShapes.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Tables.h"
#include "platform/word/om/TextInfo.h"

#include <QPointer>
#include <QRegularExpression>

namespace quillo::CommonWordInteractionFunctions {

namespace {

// This library's Word application. A QPointer, so that an application that
// goes away reads as none instead of dangling.
struct WordState {
    QPointer<host::HostApplication> word;
};

WordState& state(LibraryContext& ctx) { return ctx.state<WordState>(); }

host::HostApplication& requireWord(LibraryContext& ctx)
{
    host::HostApplication* word = state(ctx).word.data();
    if (!word)
        throw Error::objectNotSet();
    return *word;
}

constexpr int wdMainTextStory = 1;

}  // namespace

void Initialize(LibraryContext& ctx, host::HostApplication* word)
{
    if (!word)
        throw Error(12345, QStringLiteral("word cannot be nothing"), QStringLiteral("CommonWordInteractionFunctions"));
    state(ctx).word = word;
}

void Terminate(LibraryContext& ctx) { state(ctx).word.clear(); }

host::HostApplication* Application(LibraryContext& ctx) { return state(ctx).word.data(); }

host::AddInsPtr AddIns(LibraryContext& ctx) { return requireWord(ctx).AddIns(); }

word::DocumentsPtr Documents(LibraryContext& ctx) { return requireWord(ctx).Documents(); }

word::DocumentPtr ActiveDocument(LibraryContext& ctx) { return requireWord(ctx).ActiveDocument(); }

word::SelectionPtr Selection(LibraryContext& ctx) { return requireWord(ctx).engine()->Selection(); }

host::TemplatesPtr Templates(LibraryContext& ctx) { return requireWord(ctx).Templates(); }

host::DialogsPtr Dialogs(LibraryContext& ctx) { return requireWord(ctx).Dialogs(); }

host::DocumentWindow* activeWindow(LibraryContext& ctx) { return requireWord(ctx).ActiveWindow(); }

int majorVersion(LibraryContext& ctx)
{
    host::HostApplication* word = Application(ctx);
    if (!word)
        return 0;
    // "11.0" or, with a comma for the decimal point, "11,0".
    const QString first = word->Version().split(QRegularExpression(QStringLiteral("[.,]"))).value(0).trimmed();
    bool ok = false;
    const int major = first.toInt(&ok);
    return ok ? major : 0;
}

bool isWord2000(LibraryContext& ctx) { return majorVersion(ctx) == 9; }
bool isWord2002OrEarlier(LibraryContext& ctx) { return majorVersion(ctx) <= 10; }
bool isWord2002OrLater(LibraryContext& ctx) { return majorVersion(ctx) > 9; }
bool isWord2007OrLater(LibraryContext& ctx) { return majorVersion(ctx) > 11; }

bool NoDocumentsOpen(LibraryContext& ctx)
{
    if (Documents(ctx)->Count() != 0)
        return false;
    host::msgBox(QStringLiteral("This command will only work on an open document."), host::vbOKOnly,
                 QStringLiteral("You need to open at least one document"));
    return true;
}

bool ViewingReadingLayout(LibraryContext& ctx)
{
    if (majorVersion(ctx) < 11 || Documents(ctx)->Count() == 0)
        return false;
    return activeWindow(ctx)->View()->ReadingLayout();
}

void DisplayPageBoundaries(LibraryContext& ctx)
{
    if (majorVersion(ctx) < 10 || Documents(ctx)->Count() == 0)
        return;
    const host::ViewPtr view = activeWindow(ctx)->View();
    if (view->Type() != host::wdPrintView)
        return;
    resumeNext([&] { view->setDisplayPageBoundaries(true); });
}

bool OkToInsertTextBlock(LibraryContext& ctx, const QString& Text, bool canInsertIntoTables)
{
    const QString plural = Text + QStringLiteral("s");
    auto refuse = [](const QString& prompt, const QString& title) {
        host::msgBox(prompt, host::vbOKOnly, title);
        return false;
    };
    try {
        if (Documents(ctx)->Count() == 0)
            return refuse(QStringLiteral("You can only enter ") + plural + QStringLiteral(" in an open document."),
                          QStringLiteral("Create a new document and try again"));
        const word::SelectionPtr selection = Selection(ctx);
        if (selection->StoryType() != wdMainTextStory)
            return refuse(QStringLiteral("You can only enter ") + plural +
                              QStringLiteral(" in the main text of the document."),
                          QStringLiteral("Put your cursor in the main text of the document"));
        if (selection->Frames()->Count() > 0)
            return refuse(QStringLiteral("You can only enter ") + plural + QStringLiteral(" outside of a frame."),
                          QStringLiteral("Put your cursor outside the frame"));
        if (!canInsertIntoTables && vb::CBool(selection->Information(word::wdWithInTable)))
            return refuse(QStringLiteral("You can only enter ") + plural +
                              QStringLiteral(" at least two lines outside of a table."),
                          QStringLiteral("Put your cursor outside the table"));
        // Shapes show, and can hold the selection, in print and web layout.
        // The engine keeps floating shapes without modelling them, so the
        // inline ones are the shapes a selection can hold.
        const int viewType = activeWindow(ctx)->View()->Type();
        if ((viewType == host::wdPrintView || viewType == host::wdWebView) && selection->InlineShapes()->Count() > 0)
            return refuse(QStringLiteral("You cannot insert ") + plural +
                              QStringLiteral(" into a shape.  Move your cursor somewhere else."),
                          QStringLiteral("Select a location other than a shape to insert ") + plural);
        if (isWord2007OrLater(ctx)) {
            const word::DocumentPtr doc = ActiveDocument(ctx);
            auto inAny = [&](const std::shared_ptr<word::KeptObjects>& objects) {
                for (int i = 1; i <= objects->Count(); ++i)
                    if (selection->InRange(objects->Item(i)->Range()))
                        return true;
                return false;
            };
            if (inAny(doc->OMaths()))
                return refuse(QStringLiteral("You cannot insert ") + plural +
                                  QStringLiteral(" into an equation.  Move your cursor somewhere else."),
                              QStringLiteral("Select a location other than an equation to insert ") + plural);
            if (inAny(doc->ContentControls()))
                return refuse(
                    QStringLiteral("You cannot insert ") + plural +
                        QStringLiteral(" into a Word controlled content field.  Move your cursor somewhere else."),
                    QStringLiteral("Select a location other than a Word controlled content field to insert ") + plural);
        }
    } catch (const std::exception&) {
        // A failure while checking ends the checks: the block may go in.
        return true;
    }
    return true;
}

float GetRightMarginInPoints(const word::PageSetupPtr& PageSetup)
{
    if (!PageSetup)
        throw Error::objectNotSet();
    return float(PageSetup->PageWidth() - PageSetup->LeftMargin() - PageSetup->RightMargin() - 1.0);
}

namespace {

// What FindDecoratedComponent finds in a range: the decorated text and, when
// a second run of the same decoration follows, the first run's text.
struct DecoratedParts {
    QString result;
    QString subTitle;
    bool hasSubTitle = false;
};

// A stretch's text trimmed, made once: from a text of its own, or from a
// view of a text read before.
QString trimmedText(QString text) { return std::move(text).trimmed(); }
QString trimmedText(QStringView text) { return text.trimmed().toString(); }

// The trimmed texts of the first decorated stretch and of the one after it
// (its subtitle then the first), as the searches read them: a stretch that
// shows no text (all field code, say) counts as not found.
template <class TextOf>
DecoratedParts partsOf(const word::FormattedStretch (&italic)[2], const word::FormattedStretch (&underlined)[2],
                       TextOf&& textOf)
{
    using Text = decltype(textOf(italic[0]));
    DecoratedParts parts;
    const word::FormattedStretch* kind = italic;
    Text first = kind[0].found() ? textOf(kind[0]) : Text();
    if (first.isEmpty()) {
        kind = underlined;
        first = kind[0].found() ? textOf(kind[0]) : Text();
    }
    if (first.isEmpty())
        return parts;
    parts.result = trimmedText(std::move(first));
    if (kind[1].found()) {
        if (Text second = textOf(kind[1]); !second.isEmpty()) {
            parts.subTitle = parts.result;
            parts.hasSubTitle = true;
            parts.result = trimmedText(std::move(second));
        }
    }
    return parts;
}

// The parts of a range as Word's Find finds them: a formatting-only search
// for each kind over the range, then one over the rest of the range after
// what it found.
DecoratedParts searchedParts(const word::RangePtr& theRange)
{
    // One search for a formatting over a part of the range: where the found
    // stretch lies, or nothing. Both searches use the same criterion.
    auto search = [](const word::RangePtr& where, bool italic) -> word::FormattedStretch {
        const word::FindPtr find = where->Find();
        find->ClearFormatting();
        find->setText(QString());
        find->setForward(true);
        find->setWrap(0);
        find->setFormat(true);
        if (italic)
            find->setItalic(1);
        else
            find->setUnderline(1);
        if (!find->Execute())
            return {};
        return {where->Start(), where->End()};
    };
    auto searchKind = [&](bool italic, word::FormattedStretch(&out)[2]) {
        out[0] = search(theRange->Duplicate(), italic);
        if (out[0].found() && out[0].end < theRange->End()) {
            word::RangePtr rest = theRange->Duplicate();
            rest->SetRange(out[0].end, theRange->End());
            out[1] = search(rest, italic);
        }
    };
    word::FormattedStretch italic[2];
    word::FormattedStretch underlined[2];
    searchKind(true, italic);
    searchKind(false, underlined);
    const word::RangePtr reader = theRange->Duplicate();
    return partsOf(italic, underlined, [&](const word::FormattedStretch& s) {
        reader->SetRange(s.start, s.end);
        return reader->Text();
    });
}

// The same parts found in one walk over the range's characters (see
// word::decoratedStretches). Where the walk cannot stand for the searches
// (an empty range, which a search reads on to the story's end), the
// searches themselves answer.
//
// A caller's reading of the range with a formatting key holds the range's
// characters as they stand (the key is given only to text without fields,
// objects or tables, which is what the range shows): a stretch's text is
// cut from it instead of read from the story again.
DecoratedParts walkedParts(const word::RangePtr& theRange, const QString* readText = nullptr)
{
    theRange->ensureOpen();
    const word::model::Story& story = theRange->story();
    const int start = theRange->Start();
    const std::optional<word::DecoratedStretches> walked =
        word::decoratedStretches(*theRange->Document(), story, start, theRange->End());
    if (!walked)
        return searchedParts(theRange);
    if (readText && readText->size() == theRange->End() - start) {
        return partsOf(walked->italic, walked->underlined, [&](const word::FormattedStretch& s) {
            return QStringView(*readText).sliced(s.start - start, s.end - s.start);
        });
    }
    return partsOf(walked->italic, walked->underlined,
                   [&](const word::FormattedStretch& s) { return word::model::visibleText(story, s.start, s.end); });
}

QString resultOf(const DecoratedParts& parts, QString& subTitle)
{
    if (parts.hasSubTitle)
        subTitle = parts.subTitle;
    return parts.result;
}

}  // namespace

QString FindDecoratedComponent(LibraryContext& /*ctx*/, const word::RangePtr& theRange, QString& subTitle)
{
    if (!theRange)
        throw Error::objectNotSet();
    return resultOf(walkedParts(theRange), subTitle);
}

QString FindDecoratedComponent(LibraryContext& /*ctx*/, const word::RangePtr& theRange, const QString& text,
                               const QString& formattingKey, QString& subTitle)
{
    if (!theRange)
        throw Error::objectNotSet();
    return resultOf(walkedParts(theRange, formattingKey.isEmpty() ? nullptr : &text), subTitle);
}

QString SearchDecoratedComponent(const word::RangePtr& theRange, QString& subTitle)
{
    if (!theRange)
        throw Error::objectNotSet();
    return resultOf(searchedParts(theRange), subTitle);
}

void GuaranteedVisibleMsgBox(LibraryContext& ctx, const QString& prompt, const QString& title)
{
    host::HostApplication* word = Application(ctx);
    int windowState = -1;
    if (word) {
        try {
            windowState = word->WindowState();
        } catch (const std::exception&) {
            windowState = -1;  // no window to move out of the way
        }
    }
    if (windowState == host::wdWindowStateMaximize) {
        word->setVisible(false);
        host::msgBox(prompt, host::vbOKOnly, title);
        word->setVisible(true);
    } else if (windowState == host::wdWindowStateNormal) {
        word->setVisible(true);
        const double oldLeft = word->Left();
        word->setLeft(-10000);
        host::msgBox(prompt, host::vbOKOnly, title);
        word->setLeft(oldLeft);
    } else {
        host::msgBox(prompt, host::vbOKOnly, title);
    }
}

}  // namespace quillo::CommonWordInteractionFunctions
