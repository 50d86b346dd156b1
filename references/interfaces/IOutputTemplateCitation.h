#pragma once
// IOutputTemplateCitation: the in-text citation template as the other
// libraries reach it. One exists per formatter settings object (a style and a
// reference kind); the settings make it through the template library and
// initialise it with their author, title and multi-volume templates, the
// style resets it with its options, and the reference model renders records
// with it or takes typed citations apart with it.
//
//     auto c = settings->CitationOutputTemplate();
//     c->Reset({.SEPAR = " ", .useNoDate = true, .volPrefix = "vol.", .useAuthorOrPeriodicalTitle = true,
//               .PSEPR = ", "});
//     c->ToFormattedString(*out, record.get(), false, false);   // (Smith 1999, 23)
//     QString typed = QStringLiteral("(Smith 1999, 23)");
//     c->Parse(typed);
//     c->MergeFieldsWithModel(*fresh, 0, *authors, *multiVol);
#include "platform/automation/Object.h"
#include "references/interfaces/IAuthorTemplate.h"
#include "references/interfaces/IFormattedString.h"
#include "references/interfaces/IMultiVolTemplate.h"
#include "references/interfaces/IOutputTemplateImplementor.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IReferenceRecord.h"
#include "references/interfaces/ITitleTemplate.h"
#include "references/interfaces/NamesakeNaming.h"

#include <QString>

#include <memory>

namespace quillo {
class Dictionary;
}

namespace quillo::reference {

// Reset's options by name. SEPAR stands between the parts, PSEPR before the
// page (empty: SEPAR); volPrefix empty shows no volume; useEmailKey is a rule
// of key=value conditions joined by "||" that marks a personal communication.
// titleInItsOwnPlace: a work without an author is cited by its title set as
// a title is (italic unless quoted), not by the title in the author's place.
struct CitationResetOptions {
    QString SEPAR{};
    bool useNoDate = false;
    QString volPrefix{};
    bool useAuthorOrPeriodicalTitle = false;
    bool useTitle = false;
    bool titleIsQuoted = false;
    QString useEmailKey{};
    bool useWebsiteWhenNoAuthorAndDate = false;
    bool journalCentric = false;
    QString PSEPR{};
    bool titleInItsOwnPlace = false;
    // The separator before a volume (empty: SEPAR), and whether a cited page
    // stands without the volume, the entry listing that one volume (MLA:
    // "(Pelikan, vol. 1)" for the volume, "(Bohr 11)" for a page of it).
    QString VSEPR{};
    bool pageOnlyForAVolume = false;
    // A republished work is cited with the original's year before its own
    // ("James, 1890/1950").
    bool useOriginalYear = false;
    // What stands between the author and a title that follows it ("Shelley,
    // Frankenstein"); empty: the separator.
    QString TSEPR{};
    // A book without an author is cited by its editors or compilers, who
    // lead its entry in the author's place ("(Partington and Smyth 105)").
    bool editorsForMissingAuthor = false;
    // The title that tells one work of an author from another begins with
    // the word its entry is alphabetised by, without a leading "A", "An" or
    // "The" and without its subtitle ("(Shelley, Last Man 12)" for The Last
    // Man; "(Frye, Double Vision 85)" for The Double Vision: Language and
    // Meaning in Religion).
    bool titleWithoutLeadingArticle = false;
    // A work without an author is cited by its title in headline style
    // whatever case its entry writes the title in ("New Child Vaccine Gets
    // Funding Boost" for a list entry "New child vaccine gets funding boost").
    bool titleInHeadlineStyle = false;
    // What a citation adds to tell namesakes apart.
    NamesakeNaming namesakes = NamesakeNaming::None;
};

class IOutputTemplateCitation : public Object {
public:
    // The four parts as last read or parsed, and the personal-communication form.
    virtual QString AuthorOrPeriodicalTitle() const = 0;
    virtual void setAuthorOrPeriodicalTitle(const QString& value) = 0;
    virtual QString Volume() const = 0;
    virtual void setVolume(const QString& value) = 0;
    virtual QString Page() const = 0;
    virtual void setPage(const QString& value) = 0;
    virtual bool EmailVersion() const = 0;
    virtual void setEmailVersion(bool value) = 0;

    // Once, right after creation; the key map and the three templates are the
    // formatter settings' own and stay shared.
    virtual void Initialize(IFormattedStringPtr formattedStr, bool useMultiPartWork,
                            std::shared_ptr<Dictionary> keyToInternalIndex,
                            std::shared_ptr<IAuthorTemplate> authorModelOutputTemplate,
                            std::shared_ptr<ITitleTemplate> titleModelOutputTemplate,
                            std::shared_ptr<IMultiVolTemplate> multiVolModelOutputTemplate) = 0;
    // Renders ToFormattedString like a whole reference through Callback until
    // the next Reset; the style fills the returned template with Add rows.
    virtual IOutputTemplateModelPtr ResetLikeModelTemplate(int maxIndex,
                                                           std::shared_ptr<IOutputTemplateImplementor> Callback) = 0;
    virtual void Reset(const CitationResetOptions& options) = 0;

    // model may be null: the parts are rendered as they stand.
    virtual void ToFormattedString(IFormattedString& formattedStr, IReferenceRecord* model, bool hasOtherTitlesByAuthor,
                                   bool isWebsite, bool shouldReadFromModel = true) = 0;
    virtual QString toString(IReferenceRecord* model, bool hasOtherTitlesByAuthor, bool isWebsite) = 0;
    // The citation's first part, such as a year with its same-author letter ("1999a").
    virtual void setYear(const QString& value) = 0;
    // The given name ("M." or "Mary") that the citations rendered next print
    // before the author's family name, to tell namesakes apart, and the
    // person's first given name ("Mary"), with which a sentence also names
    // the author; both empty for none.
    virtual void setNamesake(const QString& given, const QString& firstName) = 0;
    // How the citation tells namesakes apart: None where it names no author
    // (a periodical's title leads it) or its style adds nothing.
    virtual NamesakeNaming namesakeNaming() const = 0;
    // Whether the citation adds setNamesake's given name at all.
    bool tellsNamesakesApart() const { return namesakeNaming() != NamesakeNaming::None; }
    // The citation less the parts that str (the text before it) already names.
    virtual void ToMinimalFormattedString(IFormattedString& formattedStr, IReferenceRecord* model,
                                          bool hasOtherTitlesByAuthor, QString str, bool isWebsite) = 0;

    // Takes a typed citation apart into the four parts; str is consumed.
    virtual void Parse(QString& str, const QString& previousStr = QString()) = 0;
    // Writes the parsed parts into model; modelType 0 book to 4 e-mail.
    virtual void MergeFieldsWithModel(IReferenceRecord& model, qint16 modelType, IAuthorTemplate& authorTemplate,
                                      IMultiVolTemplate& multiVolTemplate) = 0;
};

using IOutputTemplateCitationPtr = std::shared_ptr<IOutputTemplateCitation>;

}  // namespace quillo::reference
