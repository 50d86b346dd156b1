#pragma once
// IFormatterSettings: what a style decides for one reference kind, as the
// style libraries write it and the reference library and the entry panes
// read it: 36 switches, the templates that render references of the kind
// (whole reference, shortened note, in-text citation, and one part
// template per field type code), and the kind's disable rules (a pane shows
// a quoted reason instead of its rendering).
//
//     settings->setUsesIbid(true);
//     auto title = partTemplate<kTitleTemplateCode>(*settings, errors);  // PartTemplateCodes.h
//     settings->CitationOutputTemplate()->setMultipleAuthorReferences(...);
//     settings->DisableKey(1, QStringLiteral("PeriodicalNewspaperOption=True"));
//     settings->DisableReason(1, QStringLiteral("You generally need not include [newspaper articles] in your
//     bibliography."));
#include "platform/automation/Object.h"
#include "references/interfaces/IFormattedString.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IReferenceRecord.h"
#include "references/interfaces/PartTemplates.h"
#include "references/interfaces/ReferenceSettings.h"

#include <QString>

#include <optional>
#include <type_traits>

namespace quillo::reference {

// The switches in their interface order: type, getter, setter, default.
#define QUILLO_FORMATTER_SWITCHES(X)                                                                                   \
    X(bool, twoEditorsIsOnlyCaseHaveNoComma, setTwoEditorsIsOnlyCaseHaveNoComma, false)                                \
    X(bool, hasPeriodicalPageNumbers, setHasPeriodicalPageNumbers, true)                                               \
    X(QString, publishDateFormat, setPublishDateFormat, QString())                                                     \
    X(QString, accessDateFormat, setAccessDateFormat, QString())                                                       \
    X(bool, isSeasonFirst, setIsSeasonFirst, false)                                                                    \
    X(QString, journalFormat, setJournalFormat, QString())                                                             \
    X(QString, tooltipTextJournal, setTooltipTextJournal, QString())                                                   \
    X(QString, tooltipTextPeriodical, setTooltipTextPeriodical, QString())                                             \
    X(bool, alwaysEnableVolume, setAlwaysEnableVolume, false)                                                          \
    X(bool, alwaysEnableNumber, setAlwaysEnableNumber, false)                                                          \
    X(bool, useSeries, setUseSeries, false)                                                                            \
    X(bool, useEdition, setUseEdition, false)                                                                          \
    X(bool, useNewspaperPage, setUseNewspaperPage, true)                                                               \
    X(bool, useSupplementalIssue, setUseSupplementalIssue, true)                                                       \
    X(bool, enableSubject, setEnableSubject, false)                                                                    \
    X(bool, useEmailAddress, setUseEmailAddress, false)                                                                \
    X(bool, enablePersonalCommunication, setEnablePersonalCommunication, false)                                        \
    X(bool, enableArchive, setEnableArchive, true)                                                                     \
    X(bool, enableMessageNumber, setEnableMessageNumber, false)                                                        \
    X(bool, enableAccessDate, setEnableAccessDate, false)                                                              \
    X(bool, ownerTiedToAuthor, setOwnerTiedToAuthor, false)                                                            \
    X(bool, enableVersion, setEnableVersion, false)                                                                    \
    X(bool, enableWebPageDiscontinued, setEnableWebPageDiscontinued, false)                                            \
    X(bool, enablePublishDate, setEnablePublishDate, false)                                                            \
    X(bool, enableWebsiteOwner, setEnableWebsiteOwner, false)                                                          \
    X(bool, enableEditionByYear, setEnableEditionByYear, false)                                                        \
    X(bool, enablePage, setEnablePage, false)                                                                          \
    X(bool, enableAuthor, setEnableAuthor, true)                                                                       \
    X(bool, underForOnline, setUnderForOnline, false)                                                                  \
    X(bool, supported, setSupported, true)                                                                             \
    X(QString, OutputTypeOverride, setOutputTypeOverride, QString())                                                   \
    X(bool, UseDefaultTemplate, setUseDefaultTemplate, false)                                                          \
    X(qint16, rangeOfElidingCitations, setRangeOfElidingCitations, qint16(4))                                          \
    X(QString, sameAuthorPrefixInReferenceList, setSameAuthorPrefixInReferenceList, QString())                         \
    X(bool, usesIbid, setUsesIbid, false)                                                                              \
    X(bool, restartingFootnoteNumberingAtEachChapter, setRestartingFootnoteNumberingAtEachChapter, false)

// A switch's setter takes a QString by reference, anything else by value.
template <class T>
using SwitchArgument = std::conditional_t<std::is_same_v<T, QString>, const QString&, T>;

class IFormatterSettings : public IKwRefFormatterSettings, public IKwRefStyleSwitches {
public:
#define QUILLO_DECLARE_SWITCH(type, getter, setter, fallback)                                                          \
    virtual type getter() const = 0;                                                                                   \
    virtual void setter(SwitchArgument<type> value) = 0;
    QUILLO_FORMATTER_SWITCHES(QUILLO_DECLARE_SWITCH)
#undef QUILLO_DECLARE_SWITCH

    // The disable rules of the note pane (0) and the bibliography pane (1):
    // when the rule applies, the pane shows the quoted reason and section.
    virtual void DisableKey(qint16 index, const QString& str) = 0;
    virtual void DisableReason(qint16 i, const QString& str) = 0;
    virtual void DisableReference(qint16 i, const QString& str) = 0;
    // The whole-reference and shortened-note templates.
    virtual std::shared_ptr<IOutputTemplateModel> outputTemplate() const = 0;
    virtual std::shared_ptr<IOutputTemplateModel> ShortenedReferenceOutputTemplate() const = 0;
    // True or false only when a note is parsed without override and the
    // kind uses the citation template: whether the document's output type
    // is "citation". No value otherwise, which callers read as false.
    virtual std::optional<bool> parseAsCitation(bool overrideCitationChecking, bool isFootnote) = 0;
    // The in-text citation template, made on first read.
    virtual std::shared_ptr<IOutputTemplateCitation> CitationOutputTemplate() = 0;
    virtual bool ToMinimalFormattedString(IFormattedString& formattedStr, const QString& str,
                                          const std::shared_ptr<IReferenceRecord>& currentItem,
                                          bool hasOtherTitlesByAuthor, bool isWebsite) = 0;
};

}  // namespace quillo::reference
