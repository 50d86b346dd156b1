#include "references/record/KwRefFormatterSettings.h"

#include "helpers/ui/CommonModelProcessingFunctions.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/RequiredAs.h"
#include "platform/automation/VbConvert.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/interfaces/IAuthorTemplate.h"
#include "references/interfaces/IEditionTemplate.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IPartTemplate.h"
#include "references/interfaces/IPartTemplateFactory.h"
#include "references/interfaces/PartTemplateCodes.h"
#include "services/string/KwString.h"

#include <QStringList>

namespace quillo::reference {

namespace {

const Module kModule("KwRefFormatterSettings");
constexpr qint16 kPartTemplateCount = 13;  // codes 0 to 11 and a further author template

const QString kOutputTypeKey = QStringLiteral("outputType");

std::shared_ptr<IPartTemplateFactory> templateFactory()
{
    return ObjectFactory::instance().require<IPartTemplateFactory>(QString::fromLatin1(kTemplateFactoryProgId),
                                                                   QString::fromLatin1(kTemplateLibraryName),
                                                                   QStringLiteral("KwRefFormatterSettings"));
}

std::shared_ptr<IOutputTemplateModel> initialisedModelTemplate(IPartTemplateFactory& factory,
                                                               const std::shared_ptr<Dictionary>& keys)
{
    auto model = factory.buildModelTemplate();
    if (!model)
        throw Error::cannotCreateObject(QStringLiteral("KwRefFormatterSettings"));
    model->Initialize(std::make_shared<FormattedString>(), keys);
    return model;
}

}  // namespace

void KwRefFormatterSettings::checkPane(qint16 index)
{
    if (index < 0 || index > 1)
        throw Error::subscriptOutOfRange(QStringLiteral("KwRefFormatterSettings"));
}

void KwRefFormatterSettings::Initialize(bool useMultiPartWork, std::shared_ptr<Dictionary> keyToInternalIndex)
{
    Frame f(context(), kModule, "Initialize", {{"useMultiPartWork", useMultiPartWork}}, this);
    f.run([&] {
        mUseMultiPartWork = useMultiPartWork;
        // The template library's entry class serves this call only.
        const std::shared_ptr<IPartTemplateFactory> factory = templateFactory();
        mOutputTemplate = initialisedModelTemplate(*factory, keyToInternalIndex);
        mShortenedReferenceOutputTemplate = initialisedModelTemplate(*factory, keyToInternalIndex);
        // The caller's map itself: the rules and the citation template share it.
        mKeyToInternalIndex = keyToInternalIndex;
        mOutputTemplates = QList<ObjectPtr>(kPartTemplateCount);
        for (qint16 i = 0; i < kPartTemplateCount; ++i)
            mOutputTemplates[i] = factory->build(i == kFurtherAuthorTemplateCode ? qint16(kAuthorTemplateCode) : i,
                                                 std::make_shared<FormattedString>());
    });
    f.run([&] { Reset(); });
}

void KwRefFormatterSettings::Reset()
{
    Frame f(context(), kModule, "Reset", {}, this);
    f.run([&] {
#define QUILLO_RESET_SWITCH(type, getter, setter, fallback) m_##getter = fallback;
        QUILLO_FORMATTER_SWITCHES(QUILLO_RESET_SWITCH)
#undef QUILLO_RESET_SWITCH
        for (int i = 0; i < 2; ++i) {
            mDisableKey[i].clear();
            mDisableReason[i].clear();
            mDisableReference[i].clear();
        }
    });
}

ObjectPtr KwRefFormatterSettings::OutputTemplates(qint16 index)
{
    return trap(context(), kModule, "OutputTemplates", {{"index", index}}, this, [&] {
        if (index < 0 || index >= mOutputTemplates.size())
            throw Error::subscriptOutOfRange(QStringLiteral("KwRefFormatterSettings"));
        return mOutputTemplates[index];
    });
}

std::shared_ptr<IOutputTemplateCitation> KwRefFormatterSettings::CitationOutputTemplate()
{
    return trap(context(), kModule, "CitationOutputTemplate", {}, this, [&] {
        // Made once, on first read, and initialised with this kind's author,
        // title and multi-volume templates and key map, which it shares.
        if (!mCitationOutputTemplate) {
            auto citation = templateFactory()->buildCitationTemplate();
            if (!citation || mOutputTemplates.size() <= kMultiVolTemplateCode)
                throw Error::cannotCreateObject(QStringLiteral("KwRefFormatterSettings"));
            citation->Initialize(std::make_shared<FormattedString>(), mUseMultiPartWork, mKeyToInternalIndex,
                                 asPartTemplate<kAuthorTemplateCode>(mOutputTemplates[kAuthorTemplateCode]),
                                 asPartTemplate<kTitleTemplateCode>(mOutputTemplates[kTitleTemplateCode]),
                                 asPartTemplate<kMultiVolTemplateCode>(mOutputTemplates[kMultiVolTemplateCode]));
            mCitationOutputTemplate = citation;
        }
        return mCitationOutputTemplate;
    });
}

std::optional<bool> KwRefFormatterSettings::parseAsCitation(bool overrideCitationChecking, bool isFootnote)
{
    return trap(context(), kModule, "parseAsCitation",
                {{"overrideCitationChecking", overrideCitationChecking}, {"isFootnote", isFootnote}}, this,
                [&]() -> std::optional<bool> {
                    if (overrideCitationChecking || !isFootnote || m_UseDefaultTemplate)
                        return std::nullopt;
                    return CommonPropertyFunctions::outputType(context()) == QLatin1String("citation");
                });
}

bool KwRefFormatterSettings::ToMinimalFormattedString(IFormattedString& formattedStr, const QString& str,
                                                      const std::shared_ptr<IReferenceRecord>& currentItem,
                                                      bool hasOtherTitlesByAuthor, bool isWebsite)
{
    Frame f(context(), kModule, "ToMinimalFormattedString",
            {{"str", str}, {"hasOtherTitlesByAuthor", hasOtherTitlesByAuthor}, {"isWebsite", isWebsite}}, this);
    if (m_UseDefaultTemplate)
        return false;
    // A failure reaches the layer once, and the answer is true all the same.
    f.run([&] {
        auto citation = CitationOutputTemplate();
        if (!citation)
            throw Error::objectNotSet(QStringLiteral("KwRefFormatterSettings"));
        citation->ToMinimalFormattedString(formattedStr, currentItem.get(), hasOtherTitlesByAuthor, str, isWebsite);
    });
    return true;
}

QString KwRefFormatterSettings::formatStr(qint16 whichType, QString& str, bool isFootnote, const QString& previousStr,
                                          bool shortenedVersion)
{
    Frame f(context(), kModule, "formatStr",
            {{"whichType", whichType},
             {"str", str},
             {"isFootnote", isFootnote},
             {"previousStr", previousStr},
             {"shortenedVersion", shortenedVersion}},
            this);
    QString result;
    // A type without a template gives the empty text.
    if (whichType < 0 || whichType >= mOutputTemplates.size() || !mOutputTemplates[whichType])
        return result;
    f.run([&] {
        // Made for every entry of the bibliography walk: the cast keeps its answer per class.
        auto part = castObject<IPartTemplate>(mOutputTemplates[whichType]);
        if (!part)
            throw Error::notSupported(QStringLiteral("Parse"), QStringLiteral("KwRefFormatterSettings"));
        part->Parse(str, previousStr);
        result = part->toString(isFootnote, shortenedVersion);
    });
    return result;
}

QString KwRefFormatterSettings::formatAuthorField(QString& str, bool isFootnote, bool shortenedVersion)
{
    Frame f(context(), kModule, "formatAuthorField",
            {{"str", str}, {"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    QString result;
    if (mOutputTemplates.isEmpty() || !mOutputTemplates[kAuthorTemplateCode])
        return result;
    f.run([&] {
        auto authors = castObject<IAuthorTemplate>(mOutputTemplates[kAuthorTemplateCode]);
        if (!authors)
            throw Error::notSupported(QStringLiteral("ParseStored"), QStringLiteral("KwRefFormatterSettings"));
        authors->ParseStored(str);
        result = authors->toString(isFootnote, shortenedVersion);
    });
    return result;
}

QString KwRefFormatterSettings::spinNumToStr(const QString& spin)
{
    return trap(context(), kModule, "spinNumToStr", {{"spin", spin}}, this, [&] {
        auto edition = partTemplate<kEditionTemplateCode>(
            *this, CastErrors::alike(CastError::ObjectNotSet, "KwRefFormatterSettings"));
        return edition->spinNumToStr(spin);
    });
}

QString KwRefFormatterSettings::PublishDateFormatStr(bool isJournal) const
{
    return isJournal ? m_journalFormat : m_publishDateFormat;
}

// ---- Disable rules ---------------------------------------------------------

void KwRefFormatterSettings::DisableKey(qint16 index, const QString& str)
{
    Frame f(context(), kModule, "DisableKey", {{"index", index}, {"str", str}}, this);
    f.run([&] {
        checkPane(index);
        if (str.isEmpty() || kwstring::instanceFor(context()).startsWith(str, kOutputTypeKey)) {
            mDisableKey[index] = str;
            return;
        }
        // Each entry-field key becomes its slot number; output-type
        // conditions and empty ones stay as written.
        QStringList conditions = str.split(QStringLiteral("||"));
        for (QString& condition : conditions) {
            QStringList parts = condition.split(QLatin1Char('='));
            if (condition.isEmpty() || parts[0] == kOutputTypeKey)
                continue;
            if (!mKeyToInternalIndex || !mKeyToInternalIndex->Exists(parts[0]))
                throw Error(5,
                            QStringLiteral("The disable rule names the entry field \"%1\", which this kind has not.")
                                .arg(parts[0]),
                            QStringLiteral("KwRefFormatterSettings"));
            parts[0] = vb::CStr(mKeyToInternalIndex->Item(parts[0]));
            condition = parts.join(QLatin1Char('='));
        }
        mDisableKey[index] = conditions.join(QStringLiteral("||"));
    });
}

void KwRefFormatterSettings::DisableReason(qint16 i, const QString& str)
{
    trap(context(), kModule, "DisableReason", {{"i", i}, {"str", str}}, this, [&] {
        checkPane(i);
        mDisableReason[i] = str;
    });
}

void KwRefFormatterSettings::DisableReference(qint16 i, const QString& str)
{
    trap(context(), kModule, "DisableReference", {{"i", i}, {"str", str}}, this, [&] {
        checkPane(i);
        mDisableReference[i] = str;
    });
}

qint32 KwRefFormatterSettings::disablePane(IFormattedString& formattedStr, bool isFootnote,
                                           const IReferenceRecord* currentItem, const QString& outputType)
{
    return trap(context(), kModule, "disablePane", {{"isFootnote", isFootnote}, {"outputType", outputType}}, this,
                [&]() -> qint32 {
                    const int pane = isFootnote ? 0 : 1;
                    if (mDisableReason[pane].isEmpty())
                        return 1;
                    const qint32 result = mDisableKey[pane].isEmpty()
                                              ? 0
                                              : CommonModelProcessingFunctions::KeyInstructionsIsTriggered(
                                                    mDisableKey[pane], currentItem, outputType);
                    if (result != 1) {
                        QString text = QChar(0x201C) + mDisableReason[pane] + QChar(0x201D);
                        if (!mDisableReference[pane].isEmpty())
                            text += QStringLiteral(" (") + mDisableReference[pane] + QLatin1Char(')');
                        formattedStr.add(text, 0);
                    }
                    return result;
                });
}

void KwRefFormatterSettings::dumpModuleVariables(DumpVariables& d) const
{
#define QUILLO_DUMP_SWITCH(type, getter, setter, fallback) d(QStringLiteral(#getter), m_##getter);
    QUILLO_FORMATTER_SWITCHES(QUILLO_DUMP_SWITCH)
#undef QUILLO_DUMP_SWITCH
    d(QStringLiteral("mUseMultiPartWork"), mUseMultiPartWork);
    d(QStringLiteral("mOutputTemplate"), mOutputTemplate);
    d(QStringLiteral("mShortenedReferenceOutputTemplate"), mShortenedReferenceOutputTemplate);
    d(QStringLiteral("mCitationOutputTemplate"), mCitationOutputTemplate);
    for (int i = 0; i < mOutputTemplates.size(); ++i)
        d(QStringLiteral("mOutputTemplates(%1)").arg(i), mOutputTemplates[i]);
    for (int i = 0; i < 2; ++i) {
        d(QStringLiteral("mDisableKey(%1)").arg(i), mDisableKey[i]);
        d(QStringLiteral("mDisableReason(%1)").arg(i), mDisableReason[i]);
        d(QStringLiteral("mDisableReference(%1)").arg(i), mDisableReference[i]);
    }
}

}  // namespace quillo::reference
