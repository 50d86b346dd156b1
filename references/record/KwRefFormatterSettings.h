#pragma once
// KwRefFormatterSettings: what the current style decides for one reference
// kind (see interfaces/IFormatterSettings.h). Each kind's reference model
// owns one: it calls Initialize once, then at each change of style Reset
// and the style library's ReferenceBuilder, which writes the switches,
// configures the templates in place and sets the disable rules.
//
//     KwRefFormatterSettings settings;
//     settings.Initialize(false, keyToInternalIndex);   // templates made by the template library
//     styles->ReferenceBuilder(0, settingsObject);       // the style fills it
//     settings.formatStr(6, typed, true, QString(), false);   // a page text in the style
//
// Every member runs under the reference library's error-trapping frame.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IFormatterSettings.h"

#include <QList>

#include <array>
#include <memory>

namespace quillo {
class Dictionary;
}

namespace quillo::reference {

class KwRefFormatterSettings : public Object, public IFormatterSettings, public ModuleVariables {
public:
#define QUILLO_DECLARE_SWITCH(type, getter, setter, fallback)                                                          \
    type getter() const override { return m_##getter; }                                                                \
    void setter(SwitchArgument<type> value) override { m_##getter = value; }
    QUILLO_FORMATTER_SWITCHES(QUILLO_DECLARE_SWITCH)
#undef QUILLO_DECLARE_SWITCH

    void DisableKey(qint16 index, const QString& str) override;
    void DisableReason(qint16 i, const QString& str) override;
    void DisableReference(qint16 i, const QString& str) override;
    std::shared_ptr<IOutputTemplateModel> outputTemplate() const override { return mOutputTemplate; }
    std::shared_ptr<IOutputTemplateModel> ShortenedReferenceOutputTemplate() const override
    {
        return mShortenedReferenceOutputTemplate;
    }
    std::optional<bool> parseAsCitation(bool overrideCitationChecking, bool isFootnote) override;
    std::shared_ptr<IOutputTemplateCitation> CitationOutputTemplate() override;
    bool ToMinimalFormattedString(IFormattedString& formattedStr, const QString& str,
                                  const std::shared_ptr<IReferenceRecord>& currentItem, bool hasOtherTitlesByAuthor,
                                  bool isWebsite) override;
    // The part template of a field type code (0 to 11), or the further
    // author template (12); the same object each time.
    ObjectPtr OutputTemplates(qint16 index) override;

    // Inside the reference library.
    void Initialize(bool useMultiPartWork, std::shared_ptr<Dictionary> keyToInternalIndex);
    // The switches' defaults and no disable rules; the templates stay as they are.
    void Reset();
    // Parses str with the part template of whichType and renders it; "" for
    // a type without a template. The template keeps what it parsed.
    QString formatStr(qint16 whichType, QString& str, bool isFootnote, const QString& previousStr,
                      bool shortenedVersion);
    // A record's author field parsed by the author template (type 0) as
    // stored names, where a name without a comma stays whole, and rendered;
    // "" without an author template.
    QString formatAuthorField(QString& str, bool isFootnote, bool shortenedVersion);
    // The ordinal of a spin box's number, as the edition template writes it.
    QString spinNumToStr(const QString& spin);
    // 1: the pane renders; 0 (a field rule or no rule) or 2 (an output-type
    // rule): it is disabled, and the quoted reason is added to formattedStr.
    qint32 disablePane(IFormattedString& formattedStr, bool isFootnote, const IReferenceRecord* currentItem,
                       const QString& outputType);
    QString PublishDateFormatStr(bool isJournal) const;

    // The stored rules, for tests and the dump.
    const std::array<QString, 2>& disableKeys() const { return mDisableKey; }
    bool hasCitationTemplate() const { return mCitationOutputTemplate != nullptr; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    static void checkPane(qint16 index);

#define QUILLO_DECLARE_SWITCH(type, getter, setter, fallback) type m_##getter = fallback;
    QUILLO_FORMATTER_SWITCHES(QUILLO_DECLARE_SWITCH)
#undef QUILLO_DECLARE_SWITCH

    bool mUseMultiPartWork = false;
    std::shared_ptr<Dictionary> mKeyToInternalIndex;
    std::shared_ptr<IOutputTemplateModel> mOutputTemplate;
    std::shared_ptr<IOutputTemplateModel> mShortenedReferenceOutputTemplate;
    std::shared_ptr<IOutputTemplateCitation> mCitationOutputTemplate;
    QList<ObjectPtr> mOutputTemplates;
    std::array<QString, 2> mDisableKey;
    std::array<QString, 2> mDisableReason;
    std::array<QString, 2> mDisableReference;
};

}  // namespace quillo::reference
