// The record's field properties for titles, contributors, keywords and
// notes: plain views on one slot each, the editor role as a flag, and the
// notes, whose write also sets the include-in-footnotes flag.
#include "platform/automation/Error.h"
#include "references/Library.h"
#include "references/record/ModelWrapper.h"
#include "references/record/NameRole.h"

namespace quillo::reference {

namespace {

const Module kModule("ModelWrapper");

constexpr qint16 kNamesTitleSlot = 0;
constexpr qint16 kNamesAuthorSlot = 1;
constexpr qint16 kKeywordsSlot = 2;
constexpr qint16 kNotesSlot = 4;
constexpr qint16 kIncludeInFootnotesSlot = 7;
constexpr qint16 kSubjectSlot = 10;
constexpr qint16 kCompilerOrEditorSlot = 11;
constexpr qint16 kRoleSlot = 12;
constexpr qint16 kReferenceOwnerSlot = 13;
constexpr qint16 kNamesSubWorkSlot = 14;
constexpr qint16 kNamesTranslatorSlot = 20;

const QString kNamesTrue = QStringLiteral("True");
const QString kNamesFalse = QStringLiteral("False");
const QString kEditor = QStringLiteral("Editor");
const QString kCompiler = QStringLiteral("Compiler");

}  // namespace

// ---- Plain slot views shared by the field properties ---------------------------

QString ModelWrapper::slotText(const char* property, qint16 slot) const
{
    return trap(context(), kModule, property, {}, this, [&] { return value(slot); });
}

void ModelWrapper::setSlotText(const char* property, qint16 slot, const QString& val)
{
    trap(context(), kModule, property, {{"val", val}}, this, [&] { setValue(slot, val); });
}

bool ModelWrapper::slotFlag(const char* property, qint16 slot) const
{
    return trap(context(), kModule, property, {}, this, [&] { return value(slot) == kNamesTrue; });
}

void ModelWrapper::setSlotFlag(const char* property, qint16 slot, bool val)
{
    trap(context(), kModule, property, {{"val", val}}, this, [&] { setValue(slot, val ? kNamesTrue : kNamesFalse); });
}

// ---- Titles, contributors, keywords -------------------------------------------

QString ModelWrapper::title() const { return slotText("title[Get]", kNamesTitleSlot); }
void ModelWrapper::setTitle(const QString& val) { setSlotText("title[Let]", kNamesTitleSlot, val); }

QString ModelWrapper::author() const { return slotText("author[Get]", kNamesAuthorSlot); }
bool ModelWrapper::hasAuthor(const QString& author) const
{
    return trap(context(), kModule, "hasAuthor", {{"author", author}}, this, [&] {
        if (!mValues.hasStorage() || kNamesAuthorSlot < mValues.lBound() || kNamesAuthorSlot > mValues.uBound())
            throw Error::subscriptOutOfRange(QStringLiteral("ModelWrapper"));
        // One person in another role ("Cronon, William, ed.") is the same
        // author.
        return splitRole(mValues(kNamesAuthorSlot)).names == splitRole(author).names;
    });
}
void ModelWrapper::setAuthor(const QString& val) { setSlotText("author[Let]", kNamesAuthorSlot, val); }

QString ModelWrapper::keywords() const { return slotText("keywords[Get]", kKeywordsSlot); }
void ModelWrapper::setKeywords(const QString& val) { setSlotText("keywords[Let]", kKeywordsSlot, val); }

QString ModelWrapper::Subject() const { return slotText("Subject[Get]", kSubjectSlot); }
void ModelWrapper::setSubject(const QString& val) { setSlotText("Subject[Let]", kSubjectSlot, val); }

QString ModelWrapper::CompilerOrEditor() const { return slotText("CompilerOrEditor[Get]", kCompilerOrEditorSlot); }
void ModelWrapper::setCompilerOrEditor(const QString& val)
{
    setSlotText("CompilerOrEditor[Let]", kCompilerOrEditorSlot, val);
}

QString ModelWrapper::CompilerOrEditorComboBox() const { return slotText("CompilerOrEditorComboBox[Get]", kRoleSlot); }
void ModelWrapper::setCompilerOrEditorComboBox(const QString& val)
{
    setSlotText("CompilerOrEditorComboBox[Let]", kRoleSlot, val);
}

QString ModelWrapper::ReferenceOwner() const { return slotText("ReferenceOwner[Get]", kReferenceOwnerSlot); }
void ModelWrapper::setReferenceOwner(const QString& val)
{
    setSlotText("ReferenceOwner[Let]", kReferenceOwnerSlot, val);
}

QString ModelWrapper::SubWork() const { return slotText("SubWork[Get]", kNamesSubWorkSlot); }
void ModelWrapper::setSubWork(const QString& val) { setSlotText("SubWork[Let]", kNamesSubWorkSlot, val); }

QString ModelWrapper::Translator() const { return slotText("Translator[Get]", kNamesTranslatorSlot); }
void ModelWrapper::setTranslator(const QString& val) { setSlotText("Translator[Let]", kNamesTranslatorSlot, val); }

bool ModelWrapper::isEditor() const
{
    // Exactly "Editor": "Comp & Editor" and other spellings are not.
    return trap(context(), kModule, "isEditor[Get]", {}, this, [&] { return CompilerOrEditorComboBox() == kEditor; });
}

void ModelWrapper::setIsEditor(bool val)
{
    trap(context(), kModule, "isEditor[Let]", {{"val", val}}, this,
         [&] { setCompilerOrEditorComboBox(val ? kEditor : kCompiler); });
}

// ---- Notes ---------------------------------------------------------------------

QString ModelWrapper::Notes() const { return slotText("Notes[Get]", kNotesSlot); }

void ModelWrapper::setNotes(const QString& val)
{
    trap(context(), kModule, "Notes[Let]", {{"val", val}}, this, [&] {
        setValue(kNotesSlot, val);
        // Any note, a single blank included, goes into the footnotes.
        setIncludeInFootnotes(!Notes().isEmpty());
    });
}

bool ModelWrapper::IncludeInFootnotes() const { return slotFlag("IncludeInFootnotes[Get]", kIncludeInFootnotesSlot); }

void ModelWrapper::setIncludeInFootnotes(bool val)
{
    setSlotFlag("IncludeInFootnotes[Let]", kIncludeInFootnotesSlot, val);
}

}  // namespace quillo::reference
