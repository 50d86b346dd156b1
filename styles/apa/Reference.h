#pragma once
// Reference: the APA reference class of kind 2, reference works. APA has no
// form of its own for them: the user enters such a work as a book, so the
// class declares the kind unsupported with the reason the reference form
// shows on both panes, gives its whole-reference template one item and no
// rows, and finds, parses and renders nothing.
//
//     auto work = std::make_shared<apa::Reference>();
//     work->getMetaData(settings);   // supported false; both panes: "Reference Works are treated like books. ..."
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IReferenceBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quillo::apa {

class Reference : public Object, public reference::IReferenceBuilder, public ModuleVariables {
public:
    // Keeps the record; no member reads it.
    void setDataSource(const reference::IReferenceRecordPtr& superClass) override;
    // The kind unsupported with the reason and rule of the note pane (0) and
    // the reference-list pane (1), the access-date format, the whole-reference
    // template reset to one item, and the APA citation template (a
    // reference::IFormatterSettings).
    void getMetaData(const ObjectPtr& formatterSettings) override;
    // Always "".
    QString extractPageNumberFromFootnote(QString& prevFootnoteStr) override;
    // Always false.
    bool IsFootnoteEntry(const QString& author, const QString& entry) override;
    // Always ""; no argument changes.
    QString FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle) override;
    // Fills nothing and answers false.
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items,
                               QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion) override;
    // Leaves the text and the record as they are.
    void parseEntry(QString& str, QString& titleStr, bool isFootnote) override;

    const reference::IReferenceRecordPtr& record() const { return mSuper; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    reference::IReferenceRecordPtr mSuper;
};

}  // namespace quillo::apa
