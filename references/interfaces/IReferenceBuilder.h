#pragma once
// IReferenceBuilder: a style library's class for one reference kind (book,
// periodical, reference work, web page, e-mail message). The style's entry
// class creates it and has it describe the kind in the formatter settings
// (getMetaData); the reference library then binds it to a record
// (setDataSource) before any other call, has it fill the whole-reference
// template's elements (ToFormattedStringImpl, initChecking) and has it read
// a typed or pasted reference into the record: IsFootnoteEntry, then
// FindTitleImpl, then parseEntry.
//
//     auto builder = std::dynamic_pointer_cast<IReferenceBuilder>(main2.ReferenceBuilder(0, settings));
//     builder->setDataSource(record);
//     const bool note = builder->IsFootnoteEntry(authorPart, text);
//     QString title = builder->FindTitleImpl(text, note, decorated, subTitle);
//     builder->parseEntry(text, title, note);
#include "references/interfaces/IOutputTemplateImplementor.h"
#include "references/interfaces/IReferenceKind.h"
#include "references/interfaces/IReferenceRecord.h"

#include <QString>

#include <memory>

namespace quillo::reference {

class IReferenceBuilder : public IOutputTemplateImplementor, public IReferenceKind {
public:
    // The record the builder renders and parses from now on.
    virtual void setDataSource(const IReferenceRecordPtr& superClass) = 0;
    // True when entry (its author part given apart) is a note, false when it
    // is a bibliography entry.
    virtual bool IsFootnoteEntry(const QString& author, const QString& entry) = 0;
    // The title found in str; decoratedStr is the title already known (a
    // non-empty one is the answer) and comes back holding the answer.
    virtual QString FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle) = 0;
    // The page a previous note cited, or ""; prevFootnoteStr is cut as the
    // reading goes.
    virtual QString extractPageNumberFromFootnote(QString& prevFootnoteStr) = 0;
    // Writes the fields of the record from a typed reference; str keeps what
    // no step took, titleStr comes back cleaned.
    virtual void parseEntry(QString& str, QString& titleStr, bool isFootnote) = 0;
};

using IReferenceBuilderPtr = std::shared_ptr<IReferenceBuilder>;

}  // namespace quillo::reference
