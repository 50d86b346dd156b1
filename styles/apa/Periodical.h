#pragma once
// Periodical: the APA reference class of kind 1, an article in a journal, a
// magazine or a newspaper. It lays out the kind's whole-reference template,
// fills its eight items from the record it is given, finds the article
// title in a typed entry, and reads a typed entry into the record by seven
// steps: authors and date off the front, the article title, the retrieval
// statement or DOI off the end, then the periodical's name, volume and
// issue, and pages from the left.
//
//     auto periodical = std::make_shared<apa::Periodical>();
//     periodical->getMetaData(settings);
//     periodical->setDataSource(record);
//     // "Smith, J. (2005). Article title. Journal of Studies, 12(3), 45-67."
//
// Items (0 to 7, formatted ones marked *): 0 authors (or, without one, the
// title), 1 date, 2 article title, 3 periodical name*, 4 volume*, 5 issue,
// 6 pages, 7 retrieval statement. Item 3 has a checking row: with the page
// range "Advance online publication" the name is followed by ". ".
//
// The reference library reaches the class only through IReferenceBuilder
// (createReferenceKind(1)); the element builders and the parsing steps are
// public here so that the library's tests can run each one on its own.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IReferenceBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quillo::apa {

class Periodical : public Object, public reference::IReferenceBuilder, public ModuleVariables {
public:
    Periodical() = default;
    ~Periodical() override;

    // ---- The reference class ----
    void setDataSource(const reference::IReferenceRecordPtr& superClass) override;
    // No access-date form, page numbers, volume and issue always offered,
    // the template above and the APA citation template.
    void getMetaData(const ObjectPtr& formatterSettings) override;
    // Item 3's flag: the page range is exactly "Advance online publication".
    void initChecking(QList<bool>& checkingArray) override;
    // False for any text: a typed periodical entry is never a note.
    bool IsFootnoteEntry(const QString& author, const QString& entry) override;
    // The article title: after the date, before the periodical's name
    // (decoratedStr) or the subtitle; with no date, the text before ". (".
    // decoratedStr and subTitle are read, not changed.
    QString FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle) override;
    // Always "".
    QString extractPageNumberFromFootnote(QString& prevFootnoteStr) override;
    // Fills the eight items, each step on its own; answers false.
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items,
                               QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion) override;
    // The seven steps below in order; `str` keeps what none took.
    // isFootnote is not read.
    void parseEntry(QString& str, QString& titleStr, bool isFootnote) override;

    // ---- Element builders ----
    // The periodical's name in italics (nothing for an empty name).
    void getPeriodicalString(reference::IFormattedString& formattedStr);
    // The issue, after "Suppl. " for a supplement; no trailing spaces.
    QString getNumberString();
    // A range's numbers joined by an en dash; a newspaper's pages after
    // "p. " (one page) or "pp. ", its section letter before each page
    // number, another section named before them ("sec. 7, p. 1").
    QString getPageString();

    // ---- Parsing steps, in the order parseEntry runs them ----
    void parseAndRemoveDate(QString& str);
    void parseAndRemoveArticleTitle(QString& str, const QString& titleStr);
    void parseAndRemoveWeb(QString& str);
    void parseAndRemoveJournalTitle(QString& str);
    // Whether `str` begins with "p." or "pp.".
    bool isNewspaperPage(const QString& str);
    void parseAndRemoveVolumeAndNumber(QString& str);
    void parseAndRemovePage(QString& str);

    const reference::IReferenceRecordPtr& record() const { return super; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    reference::IReferenceRecord& rec() const;

    reference::IReferenceRecordPtr super;
};

}  // namespace quillo::apa
