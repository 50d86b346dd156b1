#pragma once
// ITitleTemplate: the title template as the reference library, the title
// editor form and the citation template use it: the title, its subtitle and
// a bracketed addition (an English translation or a title type), rendered
// in the style's capitalisation and title format.
//
//     title->Reset({.useItalicFont = true, ..., .supportBookTypes = true});
//     title->Parse(typed);                         // "war of the worlds: a study [Monograph]"
//     title->TitleType();                          // "Monograph"
//     title->toString();                           // "War of the Worlds: A Study [Monograph]"
//     title->headlineStyle("Electronics and power");  // "Electronics and Power"
#include "references/interfaces/IPartTemplate.h"
#include "references/interfaces/PartTemplates.h"
#include "references/interfaces/ReferenceSettings.h"

#include <QString>
#include <QStringList>

namespace quillo::reference {

class ITitleTemplate : public IPartTemplate, public IOutputTemplateTitle, public ITitleTemplateClone {
public:
    virtual QString title() const = 0;
    virtual void setTitle(const QString& value) = 0;
    virtual QString subTitle() const = 0;
    virtual void setSubTitle(const QString& value) = 0;
    virtual QString translation() const = 0;
    virtual void setTranslation(const QString& value) = 0;
    virtual bool supportBookTypes() const = 0;
    // True when the template writes sentence style: only the first word and
    // the words typed with a capital begin with one.
    virtual bool sentenceCapitalization() const = 0;
    // True when the title, subtitle or addition is typed in headline style.
    virtual bool InHeadingCapitalization() = 0;
    // The title types offered: the list built at the first call, kept for
    // every call with the same argument (the periodical types for any) and
    // built again when asked with the other.
    virtual QStringList SupportedTitleTypes(bool supportBookTypes) = 0;
    // The listed type the addition stands for ("English translation" when none).
    virtual QString TitleType() = 0;
    // Stores the listed type matching value (any letter case) as the addition.
    virtual void setTitleType(const QString& value) = 0;
    // The text of the style's capitalisation rule, for the editor to show.
    virtual QString BookAndArticleRule() const = 0;
    // Whether a word is to begin with a capital; lower-cases str when it
    // applies the minor-word test.
    virtual bool shouldBeCapitalized(QString& str, bool ignoreFormatCapitalizationRule) = 0;
    // str with its first character upper- or lower-cased, written back too.
    virtual QString capitalize(QString& str, bool doCapitalization) = 0;
    // text in headline style whatever the style writes its titles in, as
    // every style writes a periodical's name ("Electronics and power" gives
    // "Electronics and Power"): the style's minor words in lower case, the
    // second part of a compound capitalised, a name's own capitals kept
    // ("PLoS ONE", "eLife", "IEEE"), a name in another language as typed.
    virtual QString headlineStyle(const QString& text) = 0;
};

}  // namespace quillo::reference
