#pragma once
// Periodical: the Turabian/Chicago class of reference kind 1, an article in
// a journal, a magazine or a newspaper. It describes the kind in the
// formatter settings (getMetaData: the newspaper rule of the bibliography
// pane, date formats, switches, the whole-reference and shortened-note
// templates), fills the templates' items from its record, and reads a typed
// note or bibliography entry into the record by six parse-and-remove steps:
// author and article, web site, date and page, number, series, volume; what
// is left is the periodical's name.
//
// The reference library reaches the class only through IReferenceBuilder
// (createReferenceKind(1)); the element builders and the parsing steps are
// public here so that the library's tests can run each one on its own.
//
//     auto periodical = std::make_shared<Periodical>();
//     periodical->getMetaData(settings);
//     periodical->setDataSource(record);
//     QString text = typed;
//     periodical->parseEntry(text, title, isFootnote);   // text: the periodical's name
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IReferenceBuilder.h"

#include <QString>
#include <QStringList>

namespace quillo::turabian {

class Periodical : public Object, public reference::IReferenceBuilder, public ModuleVariables {
public:
    Periodical() = default;
    ~Periodical() override;

    // ---- The reference class ----
    void setDataSource(const reference::IReferenceRecordPtr& superClass) override;
    void getMetaData(const ObjectPtr& formatterSettings) override;
    // Element 8 (the page) uses its checking row when the page field is no page number.
    void initChecking(QList<bool>& checkingArray) override;
    bool IsFootnoteEntry(const QString& author, const QString& entry) override;
    QString FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle) override;
    QString extractPageNumberFromFootnote(QString& prevFootnoteStr) override;
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items,
                               QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion) override;
    void parseEntry(QString& str, QString& titleStr, bool isFootnote) override;
    // Drops the record.
    void Class_Terminate();

    // ---- Element builders ----
    // Adds the periodical's name in italics (nothing for an empty name).
    void getPeriodicalString(reference::IFormattedString& formattedStr);
    QString getNumberString();
    QString getDateString();
    QString getPageString(bool isFootnote);
    QString getWebString();
    // The newspaper section (the record's page range) begins with a digit.
    bool isNumberedSection();
    // A text without a straight quotation mark.
    bool isNewspaper(const QString& entry);
    // The author template reads the first of the names written last name
    // first ("Smith, John").
    bool firstAuthorIsInverted(const QString& names);
    // A bibliography entry with curly quotation marks around the article
    // title: "Smith, John. “Title.” Journal 12 (1999): 33–45." (a note writes
    // "John Smith, “Title,” ...").
    bool isCurlyQuotedBibliographyEntry(const QString& entry);

    // ---- Parsing steps, in the order parseEntry runs them ----
    QString parseAndRemoveAuthorAndArticle(const QString& str, const QString& titleStr);
    QString parseAndRemoveWebSite(const QString& str);
    QString parseAndRemoveDateAndPage(QString& str, bool isFootnote);
    bool parseAndRemoveJournal(QString& inputStr, bool isFootnote);
    bool isSeasonDate(const QString& str);
    QString parseAndRemoveMagazineOrNewspaper(QString& inputStr, bool isFootnote);
    QString parseAndRemoveNumber(const QString& str);
    QString parseAndRemoveSeries(const QString& str);
    bool parseAndRemoveOldNewSeries(const QString& prefix, QString& str);
    QString parseAndRemoveVolume(const QString& str);

    // The edition the date step found and the series step has not stored yet.
    const QString& newspaperEdition() const { return mNewspaperEdition; }
    void setNewspaperEdition(const QString& edition) { mNewspaperEdition = edition; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    reference::IReferenceRecord& record() const;

    reference::IReferenceRecordPtr super;
    QString mNewspaperEdition;
};

}  // namespace quillo::turabian
