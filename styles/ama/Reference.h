#pragma once
// Reference: the AMA reference class of kind 2 (reference works). AMA
// treats reference works like books, so the kind is declared unsupported:
// both preview panes tell the user to use the book kind instead, and the
// class renders, reads and recognises nothing.
//
//     auto work = std::dynamic_pointer_cast<ama::Reference>(style->ReferenceBuilder(2, settings));
//     settings->supported();   // false
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IReferenceBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quillo::ama {

class Reference : public Object, public reference::IReferenceBuilder, public ModuleVariables {
public:
    // Releases the record.
    ~Reference() override;

    void setDataSource(const reference::IReferenceRecordPtr& superClass) override;
    // Unsupported; both panes give the book kind as the reason, with no
    // section; the output type "numbered reference", the access-date format,
    // an empty whole-reference template and no citation template.
    void getMetaData(const ObjectPtr& formatterSettings) override;
    // False.
    bool IsFootnoteEntry(const QString& author, const QString& entry) override;
    // "": no title is looked for; no argument changes.
    QString FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle) override;
    // "".
    QString extractPageNumberFromFootnote(QString& prevFootnoteStr) override;
    // Fills nothing and gives no answer (false).
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items,
                               QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion) override;
    // Reads nothing: the text and the record stay as they are.
    void parseEntry(QString& str, QString& titleStr, bool isFootnote) override;

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    reference::IReferenceRecordPtr mSuper;
};

}  // namespace quillo::ama
