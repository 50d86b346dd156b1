#pragma once
// OutputTemplatePublisher: the publisher part of a book reference. It keeps
// a publisher type (a named publisher, unknown, a manuscript submitted, the
// author), the publisher's name and an imprint, and renders them as one
// plain text: "Imprint-Publisher", or the type's fixed text. Names are kept
// with "UP", "U" and "P" written out as whole words and read back short when
// the style shortens University and Press. Place gives the place of
// publication as printed: a two-letter US state code after the town written
// out, and a state the publisher's name already holds left out, as the
// style says.
//
//     OutputTemplatePublisher p;
//     p.Initialize(scratch);
//     p.Reset({.useAdvancedOptions = false, .usePublisherUnknown = false,
//              .repeatLocationIfInPublisherName = false, .expandAbbreviations = false,
//              .shortenUniversityAndPress = true});
//     QString typed = QStringLiteral("Anchor - Harvard University Press");
//     p.Parse(typed);
//     p.toString();                                            // "Anchor-Harvard UP"
//     p.Place(QStringLiteral("Cambridge, MA"), QStringLiteral("Harvard UP"));   // "Cambridge, MA"
//
// Every member runs under the error-trapping frame; rendering needs a Reset.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "references/interfaces/IOutputTemplateImplementor.h"
#include "references/interfaces/IPublisherTemplate.h"
#include "references/template/OutputTemplate.h"

#include <memory>

namespace quillo::template_ {

using reference::PublisherTemplateOptions;

class OutputTemplatePublisher : public Object,
                                public reference::IPublisherTemplate,
                                public IOutputTemplateImplementor,
                                public ModuleVariables {
public:
    qint32 PublisherType() const override { return mPublisherType; }
    void setPublisherType(qint32 value) override { mPublisherType = value; }
    void Initialize(IFormattedStringPtr formattedStr) override;
    void Reset(const PublisherTemplateOptions& options) override;
    void ToFormattedString(IFormattedString& formattedStr, bool isFootnote, bool shortenedVersion = false) override;
    QString toString(bool isFootnote = true, bool shortenedVersion = false) override;
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items, QList<IFormattedStringPtr>& formattedItems,
                               bool shortenedVersion) override;
    QString Place(const QString& placeStr, const QString& publisherStr) override;
    bool SupportAdvancedOptions() const override { return mSupportAdvancedOptions; }
    // Sets the type, the imprint and the publisher from a typed text; str is
    // replaced by its trimmed form.
    void Parse(QString& str, const QString& previousStr = QString()) override;
    QString Publisher() override;
    void setPublisher(const QString& value) override;
    QString SecondaryPublisher() override;
    void setSecondaryPublisher(const QString& value) override;

    // The state table: codes and names, entry i of one for entry i of the other.
    static StringArray DefaultAbbreviations();
    static StringArray States();
    // A state code (two characters, exact case) becomes its name.
    bool expandStateAbbreviation(QString& str) const;
    QString targetedExpansion(const QString& str);
    QString targetedReplace(const QString& str);
    // str with one whole-word occurrence of find (bounded by spaces or the
    // ends of the text) replaced: a leading one, else a trailing one, else
    // the first inner one.
    QString targetedReplaceImpl(const QString& str, const QString& find, const QString& theReplace);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    void parseAndRemovePublisherType(const QString& str);
    void Add(int index, bool isFormatted, bool isChecking, const QStringList& separators);

    qint32 mPublisherType = reference::NormalPublisher;
    bool mSupportAdvancedOptions = false;
    QString mPublisher;
    QString mSecondaryPublisher;
    StringArray mStates;
    StringArray mDefaultAbbreviations;
    bool mExpandAbbreviations = false;
    bool mShortenUniversityAndPress = false;
    bool mRepeatLocationIfInPublisherName = false;
    QString mPublisherUnknown;
    std::unique_ptr<OutputTemplate> mOutputTemplate;
};

}  // namespace quillo::template_
