#pragma once
// Reference: the Turabian/Chicago reference class of kind 2, reference works
// (dictionaries, encyclopedias), cited in the sub verbo form: the work in
// italics, its edition, "s.v." (one entry word) or "s.vv." (several) with the
// entry words in curly quotation marks, and for an online edition its
// address and access date. Callback is the small implementor the in-text
// citation template holds to reach the Reference that made it.
//
//     auto work = std::make_shared<turabian::Reference>();
//     work->getMetaData(settings);            // the three templates below
//     work->setDataSource(record);
//     settings->outputTemplate()->ToFormattedString(out, *work, *record, false, true);
//     // "Oxford English Dictionary, s.v. “salvation,” http://www.oed.com (accessed May 1, 2008)."
//     // citation: "(Oxford English Dictionary, s.v. “salvation,” http://www.oed.com [May 1, 2008])"
//
// Items of the whole-reference, shortened-note and citation templates (0 to
// 4, formatted ones marked *): 0 the work*, 1 the edition, 2 the entry
// words, 3 the web address, 4 the access date. Items 0 to 2 switch to their
// "s.vv." rows when the entry words are several (initChecking). The
// shortened note leaves out the edition and the access date.
//
// Web addresses keep their scheme: no separator carries "http://"; item 3
// puts it in front of a site stored without one ("www.oed.com" renders
// "http://www.oed.com", "https://oed.com" stays as it is).
//
// The bibliography pane of a reference work is always disabled: the style
// cites such works in notes only (Turabian 17.5.3).
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IReferenceBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace quillo::turabian {

class Reference;

// Passes the citation template's two calls to the Reference holding it, at
// once, so the arrays are filled when the call returns; answers false so the
// template joins the items itself. It does not own its Reference: once
// detached (the Reference replaced it or ended) it fills nothing.
class Callback : public reference::IOutputTemplateImplementor {
public:
    explicit Callback(Reference* owner) : mOwner(owner) {}
    void detach() { mOwner = nullptr; }
    bool isAttached() const { return mOwner != nullptr; }

    void initChecking(QList<bool>& checkingArray) override;
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items,
                               QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion) override;

private:
    Reference* mOwner;
};

class Reference : public Object, public reference::IReferenceBuilder, public ModuleVariables {
public:
    // Makes the first callback.
    Reference();
    // Detaches the callback and releases the record.
    ~Reference() override;
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    void setDataSource(const reference::IReferenceRecordPtr& superClass) override;
    // The bibliography pane's disable rule, the access-date format, the entry
    // pane's switches, the whole-reference and shortened templates, then a
    // new callback for the citation template and its rows (a
    // reference::IFormatterSettings).
    void getMetaData(const ObjectPtr& formatterSettings) override;
    // Elements 0 to 2: true when the entry words are several (useSVV).
    void initChecking(QList<bool>& checkingArray) override;
    // A reference work is always read as a note.
    bool IsFootnoteEntry(const QString& author, const QString& entry) override;
    // The entry words: after "s.vv." or "s.v.", out of their quotation marks,
    // before any web address.
    QString FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle) override;
    // A reference-work note cites no page: always "".
    QString extractPageNumberFromFootnote(QString& prevFootnoteStr) override;
    // Fills the five items; gives no answer (false), so the engine joins them.
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items,
                               QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion) override;
    // Web address, access date and notes; entry words; edition; the rest is
    // the work. str is cut down in place.
    void parseEntry(QString& str, QString& titleStr, bool isFootnote) override;

    // The record being rendered and parsed (null before setDataSource).
    const reference::IReferenceRecordPtr& record() const { return mSuper; }
    // The callback the citation template was last given.
    const std::shared_ptr<Callback>& callback() const { return mCallbackToMe; }

    void dumpModuleVariables(DumpVariables& d) const override;

    // The separators the rows are made of, built once per getMetaData.
    struct Separators {
        QString SVV__, SVV2_, CO_SV, COSV2, CQOHT, HTTP_, CO_WE, BR_SV, BRSV2, BR_HT, RBEND, R_END;
    };

private:
    void initTemplate(const std::shared_ptr<reference::IOutputTemplateModel>& outputTemplate, const Separators& s);
    bool useSVV(const QString& str);
    QString getEditionString(bool shortenedVersion);
    QString getTitleString();
    QString getWebString();
    QString getAccessDateString(bool shortenedVersion);
    void parseAndRemoveWebSiteAndAccessDate(QString& str);
    void parseAndRemoveTitle(QString& str, const QString& titleStr);
    void parseAndRemoveEdition(QString& str);

    reference::IReferenceRecord& super() const;

    reference::IReferenceRecordPtr mSuper;
    std::shared_ptr<Callback> mCallbackToMe;
};

}  // namespace quillo::turabian
