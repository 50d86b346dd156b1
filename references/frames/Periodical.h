#pragma once
// Periodical: the entry frame of reference kind 1, an article in a journal,
// a magazine or a newspaper ("QuilloReferenceFrame.Periodical").
//
// Three options choose the periodical type. A choice reports all three
// options to the container, then relabels the frame for the type now
// selected (TogglePeriodicalOptionWidgets): the title label reads the type
// name and " Title"; the date box's hint is the style's journal or
// periodical hint; a newspaper in a style with periodical page numbers
// shows "Section" and "Edition" where other cases show "Page Range" and
// "Series". Which fields are enabled is the style's rules' business.
//
//     auto periodical = frames::makeControlObject<frames::Periodical>();
//     container->initializeFormatDependentWidgetToggler(1, formatterSettings);  // keeps the style's hints
#include "references/frames/EntryFrame.h"

#include <QMap>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace quillo::frames {

inline constexpr const char* kPeriodicalClassId = "{E51D0D84-8FED-476E-809F-E8F126AC6B96}";

class Periodical : public EntryFrame {
    Q_OBJECT
public:
    Periodical();
    ~Periodical() override;
    // Its text boxes are TextBox(0) to TextBox(11) and TextBox(14).

    void InitializeDependentWidgetToggler(DepWidgetToggler& dependentWidgetToggler,
                                          Dictionary& keyToOverallIndex) override;
    void initializeFormatDependentWidgetToggler(const std::shared_ptr<reference::IFormatterSettings>& formatterSettings,
                                                DepWidgetToggler& dependentWidgetToggler,
                                                Dictionary& keyToOverallIndex) override;

    void dumpModuleVariables(DumpVariables& d) const override;

    // A label by its Name.
    QLabel* label(const char* name) const;

    bool isNewspaper() const { return mIsNewspaper; }
    bool hasPeriodicalPageNumbers() const { return mHasPeriodicalPageNumbers; }

protected:
    bool newspaperSection() const override { return mIsNewspaper && mHasPeriodicalPageNumbers; }

private:
    QLineEdit* PeriodicalDate();
    QLineEdit* PeriodicalSeries();
    QRadioButton* PeriodicalJournalOption();
    QRadioButton* PeriodicalNewspaperOption();

    void TextBox_Change(qint16 index);
    void TextBox_LostFocus(qint16 index);
    void OptionButton_Click(qint16 index);
    void TogglePeriodicalOptionWidgets(const qint16& selectedIndex);

    bool mHasPeriodicalPageNumbers = false;
    QString mTooltipTextJournal;
    QString mTooltipTextPeriodical;
    bool mIsNewspaper = false;
};

}  // namespace quillo::frames
