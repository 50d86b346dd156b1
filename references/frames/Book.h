#pragma once
// Book: the entry frame of reference kind 0 ("QuilloReferenceFrame.Book").
// Two columns of fields: author, title, the sub-work list with the sub-work
// title, publisher, place and year, edition, notes and keywords on the left;
// the multi-part list with the multi-part work, the role list with the
// compiler or editor, translator, page (the page a note or citation cites),
// web address, access date, the include-notes check box and the page range
// of the chapter or work within the book (enabled while the sub-work title
// holds text) on the right.
//
// Three fields travel with a second control that qualifies them: the
// multi-part work with the multi-part list, the compiler or editor with the
// role list, the translator with the frame's one TranslatorWrapper.
// Choosing in the multi-part list has the container process the multi-part
// work field as if it had just been left; while that runs, a change of the
// field is reported without opening its editor
// (mSimulateMultiPartWorkFocusLost).
//
//     auto book = frames::makeControlObject<frames::Book>();
//     container->FrameSettings(0, settings, display, keyIndex, slots, keyToInternalIndex);
#include "references/frames/EntryFrame.h"
#include "references/frames/TranslatorWrapper.h"

#include <QMap>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace quillo::frames {

inline constexpr const char* kBookClassId = "{414C62C4-F88F-456C-88C2-2A72C3F428B0}";

class Book : public EntryFrame {
    Q_OBJECT
public:
    Book();
    ~Book() override;

    void Initialize(QStringList& settings, QList<qint16>& ReferenceFormDisplayIndex, qint16& keyIndex) override;
    void InitializeDependentWidgetToggler(DepWidgetToggler& dependentWidgetToggler,
                                          Dictionary& keyToOverallIndex) override;
    void initializeFormatDependentWidgetToggler(const std::shared_ptr<reference::IFormatterSettings>& formatterSettings,
                                                DepWidgetToggler& dependentWidgetToggler,
                                                Dictionary& keyToOverallIndex) override;

    void dumpModuleVariables(DumpVariables& d) const override;

    bool simulatingMultiPartWorkFocusLost() const { return mSimulateMultiPartWorkFocusLost; }
    // The translator field's second control; null until its first change.
    const TranslatorWrapper* translatorWrapper() const { return translatorWrapper_.get(); }

private:
    void WorkAroundForAvoidingActxFileDependencyWhenPopulatingComboboxesAtDesignTime();
    QLineEdit* Publisher();
    QComboBox* MultiPartComboBox();
    QLineEdit* MultiPartWork();
    QComboBox* CompilerOrEditor();

    void TextBox_Change(qint16 index);
    void TextBox_LostFocus(qint16 index);
    void ComboBox_Click(qint16 index);
    void ComboBox_LostFocus(qint16 index);

    bool mSimulateMultiPartWorkFocusLost = false;
    std::shared_ptr<TranslatorWrapper> translatorWrapper_;
};

}  // namespace quillo::frames
