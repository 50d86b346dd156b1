// Style and reference-kind recognition: which style a pasted or dropped
// entry is written in, which kind the current style finds it to be, the
// order of its title and subtitle, and re-applying the style to the models.
#include "references/controller/KwRefController.h"

#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/Error.h"
#include "platform/word/om/Range.h"
#include "references/Library.h"
#include "references/controller/Collaborators.h"
#include "references/interfaces/IStyleRecognition.h"
#include "references/model/KwRefModel.h"
#include "references/record/ModelWrapper.h"
#include "references/record/KwRefFormatterSettings.h"

namespace quillo::reference {

namespace {

const Module& kModule = kKwRefControllerModule;

// The style library of a display name ("" for the current style) as the
// recognition reaches it; error 91 when none is installed under the name.
std::shared_ptr<IStyleRecognition> recognition(const QString& displayName)
{
    // Asked for every entry of the bibliography walk: the cast keeps its answer per class.
    auto style = castObject<IStyleRecognition>(CommonPropertyFunctions::formatter(context(), displayName));
    if (!style)
        throw Error::objectNotSet(QStringLiteral("KwRefController"));
    return style;
}

// The entry as the styles' recognisers read it: word processors and web
// pages print double quotation marks curly (“ ”), low („) or as
// guillemets (« »), and each stands for the straight mark every style
// tells a quoted title by. Single marks stay: an apostrophe inside a word
// (’s, O’Brien) is no quotation mark, and no style quotes a title in
// single marks. Only the recognition reads this text; the fields are read
// from the entry as it stands.
QString withStraightDoubleQuotes(const QString& entry)
{
    static const QString marks = QStringLiteral("\u201C\u201D\u201E\u201F\u00AB\u00BB");
    QString text = entry;
    for (QChar& c : text)
        if (marks.contains(c))
            c = QLatin1Char('"');
    return text;
}

Error settingsFailed()
{
    return Error(12345, QStringLiteral("formatterSettings initialization failed"), QString::fromLatin1(kLibraryName));
}

}  // namespace

QString KwRefController::GetFormatType(const QString& str, qint32 decoratedType)
{
    return trap(context(), kModule, "GetFormatType", {{"str", str}, {"decoratedType", decoratedType}}, this, [&] {
        const QString straight = withStraightDoubleQuotes(str);
        const QStringList names = CommonPropertyFunctions::formatDisplayNames(context());
        // The paper's own style reads what it recognises, whatever its place:
        // another style that shares a shape with it would read the entry
        // with fields lost.
        // A style that recognises the entry but reads neither its author nor
        // its title from it would lose them: the next style is asked.
        const auto claims = [&](const QString& name) {
            return recognition(name)->ReferenceIsInFormatType(straight, qint16(decoratedType), mInternalTemplates) &&
                   readsAuthorOrTitle(name, str);
        };
        const QString own = CommonPropertyFunctions::formatType(context());
        const bool ownInstalled = names.size() > 1 && names.contains(own);
        if (ownInstalled && claims(own))
            return own;
        // Every other style but the last is asked in order; the last takes what none claims.
        for (qsizetype i = 0; i + 1 < names.size(); ++i)
            if (!(ownInstalled && names[i] == own) && claims(names[i]))
                return names[i];
        return names.isEmpty() ? QString() : names.last();
    });
}

bool KwRefController::readsAuthorOrTitle(const QString& displayName, const QString& str)
{
    // A failure while reading leaves the style's claim standing, as before.
    try {
        QString decorated;
        const qint32 kind =
            recognition(displayName)->GetReferenceType(withStraightDoubleQuotes(str), decorated, mInternalTemplates);
        if (!isReferenceKind(kind))
            return true;
        StringArray settings;
        Array<qint16> displayIndex;
        qint16 keyIndex = 0;
        Array<qint16> controlIndicies;
        std::shared_ptr<Dictionary> keyToInternalIndex;
        required(footnoteForm())
            ->FrameSettings(kind, settings, displayIndex, keyIndex, controlIndicies, keyToInternalIndex);
        auto trial = std::make_shared<KwRefModel>(weak_from_this());
        trial->Initialize(kind, required(CurrentDocument())->Variables(), nullptr, settings, displayIndex, keyIndex,
                          controlIndicies, keyToInternalIndex);
        if (!trial->ChangeFormatType(displayName))
            return true;
        QString text = str;
        QString title;
        QString subTitle;
        trial->SynchronizeToText(QString(), text, title, subTitle, false);
        const ModelWrapperPtr& read = trial->currentItem();
        return !read || !read->author().trimmed().isEmpty() || !read->title().trimmed().isEmpty();
    } catch (const std::exception&) {
        return true;
    }
}

qint32 KwRefController::GetReferenceType(const QString& entry, const QString& title, const QString& subTitle,
                                         bool changedFormatType)
{
    Frame f(context(), kModule, "GetReferenceType",
            {{"entry", entry}, {"title", title}, {"subTitle", subTitle}, {"changedFormatType", changedFormatType}},
            this);
    if (!f.run([&] {
            if (changedFormatType)
                CommonPropertyFunctions::ResetFormatter(context());
        }))
        return mCurrentModelType;
    // Any failure while looking up or asking the style gives the current kind.
    try {
        const std::shared_ptr<IStyleRecognition> style = recognition(QString());
        qint32 kind = 0;
        if (subTitle.isEmpty() || !style->subTitleImpliesBookType()) {
            QString decoratedStr = title;
            kind = style->GetReferenceType(withStraightDoubleQuotes(entry), decoratedStr, mInternalTemplates);
        }
        return kind == -1 ? mCurrentModelType : kind;
    } catch (const std::exception&) {
        return mCurrentModelType;
    }
}

void KwRefController::exchangeTitleSubtitle(const QString& str, QString& title, QString& subTitle)
{
    trap(context(), kModule, "exchangeTitleSubtitle", {{"str", str}, {"title", title}, {"subTitle", subTitle}}, this,
         [&] {
             if (subTitle.isEmpty())
                 return;
             // The document's own style, not the cached current one.
             if (!recognition(CommonPropertyFunctions::formatType(context()))->firstItalicizedInBookIsTitle(str))
                 std::swap(title, subTitle);
         });
}

void KwRefController::ChangeFormatType(qint32 specificIndex)
{
    trap(context(), kModule, "ChangeFormatType", {{"specificIndex", specificIndex}}, this, [&] {
        if (specificIndex != -1) {
            ChangeFormatTypeImpl(specificIndex);
            return;
        }
        // Kinds without a model take the style when they are made.
        for (qint32 kind = 0; kind < kReferenceKindCount; ++kind)
            if (mModels[size_t(kind)])
                ChangeFormatTypeImpl(kind);
    });
}

void KwRefController::ChangeFormatTypeImpl(qint32 whichType)
{
    trap(context(), kModule, "ChangeFormatTypeImpl", {{"whichType", whichType}}, this, [&] {
        std::shared_ptr<KwRefFormatterSettings> settings = required(models(whichType))->ChangeFormatType();
        if (!settings) {
            // One retry per request: a fresh model whose own set-up fails
            // raises here instead of making yet another model.
            if (retryingSettings_[size_t(whichType)])
                throw settingsFailed();
            retryingSettings_[size_t(whichType)] = true;
            struct Done {
                bool& flag;
                ~Done() { flag = false; }
            } done{retryingSettings_[size_t(whichType)]};
            mModels[size_t(whichType)].reset();
            settings = required(models(whichType))->ChangeFormatType();
            if (!settings)
                throw settingsFailed();
        }
        required(footnoteForm())->initializeFormatDependentWidgetToggler(whichType, settings);
    });
}

QString KwRefController::FindTitleInBibliographyRange(const word::RangePtr& theRange)
{
    return trap(context(), kModule, "FindTitleInBibliographyRange", {}, this, [&] {
        QString subTitle;
        const QString component = CommonWordInteractionFunctions::FindDecoratedComponent(context(), theRange, subTitle);
        const qint32 kind = GetReferenceType(theRange->Text(), component, subTitle, false);
        const KwRefModelPtr theModel = models(kind);
        return required(theModel)->FindTitleInBibliographyRange(theRange);
    });
}

QString KwRefController::FindTitleInBibliographyText(const QString& text, const QString& decorated,
                                                     const QString& subTitle)
{
    return trap(context(), kModule, "FindTitleInBibliographyText", {{"text", text}}, this, [&] {
        const qint32 kind = GetReferenceType(text, decorated, subTitle, false);
        return required(models(kind))->FindTitleInBibliographyText(text, decorated, subTitle);
    });
}

}  // namespace quillo::reference
