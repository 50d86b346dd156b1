#pragma once
// OutputTemplateEdition: the edition part of a book reference. It holds
// either an edition statement, kept as its typed words with placeholders
// for the style's words ("__NEW__", "__ENLARGED__", "__REVISED__") and for
// the ordinal suffix ("2__NUM_EDITION__"), or a publication statement
// (reprinted from a book, or first published elsewhere) in six fields that
// the engine joins with the style's separators:
//
//     Reprinted from Title, pp. 12-34, by A. Editor, Ed., 1990, New York: Press   (year first)
//     London: Egerton, 1925                                                       (year last)
//
//     OutputTemplateEdition e;
//     e.Initialize(scratch);
//     e.Reset({.yearFirst = false, .yearPrefix = "", .newTag = "new", .enlargedTag = "enl.",
//              .revisedTag = "rev.", .shortenedNumericSuffix = true, .EdHasPeriod = true,
//              .SupportReprint = true, .SupportReprintTitleAndPage = false, .UseReprintedFromPrefix = true});
//     QString typed = QStringLiteral("2nd ed., rev. by A. Editor");
//     e.Parse(typed);
//     e.toString();                             // "2d ed., rev. by A. Editor"
//
// Every member runs under the error-trapping frame.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "references/interfaces/IEditionTemplate.h"
#include "references/interfaces/IOutputTemplateImplementor.h"
#include "references/template/OutputTemplate.h"

#include <memory>

namespace quillo::template_ {

class OutputTemplateYear;
using reference::EditionFields;
using reference::EditionTemplateOptions;

class OutputTemplateEdition : public Object,
                              public reference::IEditionTemplate,
                              public IOutputTemplateImplementor,
                              public ModuleVariables {
public:
    OutputTemplateEdition();
    ~OutputTemplateEdition() override;

    EditionFields& fields() override { return mFields; }
    const EditionFields& fields() const { return mFields; }

    void Initialize(IFormattedStringPtr formattedStr) override;
    void Reset(const EditionTemplateOptions& options) override;
    void ToFormattedString(IFormattedString& formattedStr, bool isFootnote, bool shortenedVersion = false) override;
    QString toString(bool isFootnote = true, bool shortenedVersion = false) override;
    // Trims str and parses it as the side it belongs to, emptying the other;
    // a single word that is no year gets the edition word appended.
    void Parse(QString& str, const QString& previousStr = QString()) override;
    void ParseNumberedOrNamedEdition(const QString& str) override;
    QString GetTag(const QString& key) const override;
    QString spinNumToStr(const QString& spin) override;
    QString spinStrToNum(const QString& word) override;
    void ParseReprintOrPaperbackEdition(QString& str) override;
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items, QList<IFormattedStringPtr>& formattedItems,
                               bool shortenedVersion) override;

    // The steps, for the editor form and the tests.
    QList<bool> checkingArray() const;
    QString parsedNumberedOrNamedEdition() const { return mParsedNumberedOrNamedEdition; }
    bool isNumberedOrNamedEdition(QString& str);
    void NormalizeEdString(QString& str, const QString& tag);
    void ReplaceWithCapitalizationRules(QString& str, const QString& placeholder, const QString& actualTag) const;
    void ReplaceNumericTag(QString& str, const QString& tag) const;
    static bool isPagePrefix(const QString& str);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    QString editionStatement();
    QString substituteToken(const QString& originalStr, const QString& str, int& Index);
    int findNextTag(int start, const QString& text) const;
    static QString getNextToken(const QString& str);
    static QString getNumberPrefix(const QString& str);
    bool isYear(const QString& str);

    void ParseAndRemovePlaceAndPublisher(QString& str);
    void ParseAndRemoveYearAPA(QString& str);
    void parseAndRemoveAuthor(QString& str);
    void ParseAndRemovePage(QString& str);
    void parseAndRemoveYear(QString& str);
    void parseAndRemovePlace(QString& str);
    QString getTitleStr() const;
    QString getPageStr() const;
    QString getAuthorStr() const;
    QString getYearStr() const;
    QString getPlaceStr() const;
    QString getPublisherStr() const;
    void Add(int index, bool isFormatted, bool isChecking, const QStringList& separators);

    EditionFields mFields;
    QString mNewTag;
    QString mEnlargedTag;
    QString mRevisedTag;
    bool mShortenedNumericSuffix = false;
    QString mParsedNumberedOrNamedEdition;
    bool mYearFirst = false;
    QString mYearPrefix;
    StringArray mTokens;
    std::unique_ptr<OutputTemplate> mOutputTemplate;
    std::shared_ptr<OutputTemplateYear> mYearTemplate;
};

}  // namespace quillo::template_
