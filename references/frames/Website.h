#pragma once
// Website: the entry frame of reference kind 3, a web page or a web site
// ("QuilloReferenceFrame.Website").
//
// The author, the group "Website article title or description" (two
// options saying whether the title box holds the page author's title or the
// user's own description, the title and the article date), notes and
// keywords on the left; the owner, the address, the access date, the
// version and two check boxes on the right. Every change, leave and click
// goes to the container; a choice between the two options reports both, in
// index order, so that the record receives the pair.
//
//     auto website = frames::makeControlObject<frames::Website>();
//     container->FrameSettings(3, settings, display, keyIndex, slots, keyToInternalIndex);
#include "references/frames/EntryFrame.h"

#include <QMap>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace quillo::frames {

inline constexpr const char* kWebsiteClassId = "{9C292691-E30E-41A6-8314-6BD4A1936976}";

class Website : public EntryFrame {
    Q_OBJECT
public:
    Website();
    ~Website() override;

    void getSynchronizableKeys(QStringList& words) override;
    void Initialize(QStringList& settings, QList<qint16>& ReferenceFormDisplayIndex, qint16& keyIndex) override;
    void InitializeDependentWidgetToggler(DepWidgetToggler& dependentWidgetToggler,
                                          Dictionary& keyToOverallIndex) override;
    void initializeFormatDependentWidgetToggler(const std::shared_ptr<reference::IFormatterSettings>& formatterSettings,
                                                DepWidgetToggler& dependentWidgetToggler,
                                                Dictionary& keyToOverallIndex) override;
    void setReferenceListColumnNames(QStringList& columnNames) override;

    // The control arrays by index (error 340 for no such member: the text
    // boxes are 0 to 7 and 14).
    QLineEdit* TextBox(int index) const;
    QCheckBox* CheckBox(int index) const;
    QRadioButton* OptionButton(int index) const;
    // A label or the group box by its Name.
    QWidget* control(const char* name) const;

private:
    void TextBox_Change(qint16 index);
    void TextBox_LostFocus(qint16 index);
    void CheckBox_Click(qint16 index);
    void OptionButton_Click(qint16 index);

    QMap<int, QLineEdit*> boxes_;
    QMap<int, QCheckBox*> checkBoxes_;
    QMap<int, QRadioButton*> options_;
};

}  // namespace quillo::frames
