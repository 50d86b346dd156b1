#pragma once
// The table chooser, "Please choose a table to insert": the modal dialog in
// which the user picks what the insert-table command puts at the selection.
// One button per sample table of the style (canonical ones first, then the
// noncanonical ones under their own heading), a simple table with a column
// count the user types or steps, Word's own table, or Cancel. The dialog
// only lays itself out from the lists it is given, shows the tooltips,
// keeps the column field valid and hands back the choice:
//
//     1 .. n  the style's table button n (ButtonNames(n - 1))
//     -1      "M&icrosoft Word's default table"
//     -2      the simple table; numNoncanonical then holds the column count
//     -3      Cancel, Esc or the close box
//
// Layout is in pixels of the client area at 15 twips per pixel: buttons
// 40 pixels apart from 32 down, the simple-table row in the place of button
// n, Word's table below it, Cancel at 40 (n + 2) + 76; the noncanonical
// buttons sit 22 pixels lower, under their heading at its design place.
#include "paper/main/Collaborators.h"
#include "platform/automation/Variant.h"

#include <QDialog>
#include <QString>

#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillo::forms {
class UpDown;
}

namespace quillo::paper {

class TableChooser : public QDialog, public ITableChooser {
public:
    // Word's table holds at most this many columns (Tables.Add refuses
    // more), so the column field does too.
    static constexpr int kMaxColumns = 63;
    static const QString kWordTableCaption;
    static const QString kWordTableTooltip;
    static const QString kSimpleTableTooltip;

    TableChooser();
    ~TableChooser() override;

    // ITableChooser: lays the dialog out, shows it modally over the active
    // document window and answers the code above once it has closed.
    qint16 run(StringArray& buttonNames, StringArray& buttonTooltips, qint16& numNoncanonical,
               const PicturePtr& topleftFormIcon) override;
    // Closes a dialog that is still open, as Cancel does.
    void unload() override;

    // The heading above the buttons of a style without noncanonical tables:
    // "Insert an " before a name beginning with a capital vowel, else
    // "Insert a ", then the name and " table".
    static QString headingFor(const QString& displayName);

    // ---- Layout (public for the tests) ---------------------------------
    void InitializeForm(const StringArray& buttonNames, qint16 numNoncanonical);
    void CreateButton(int index, const QString& caption, int offset, bool lastButton);
    void PlaceSimpleTableFrame(int offset, int buttons);
    QString DetermineFormCaption() const;

    // ---- Handlers ---------------------------------------------------------
    void Button_Click(int index);
    void SimpleTableButton_Click();
    void CancelButton_Click();
    void Button_MouseMove(int index);
    void SimpleTableButton_MouseMove();
    void SimpleTableFrame_MouseMove();
    void Form_MouseMove();
    void numSimpleColumns_Change();
    void numSimpleColumns_LostFocus();
    void UpDown_DownClick();
    void UpDown_UpClick();

    // ---- Controls -----------------------------------------------------
    int buttonCount() const { return int(mButtons.size()); }
    QPushButton* button(int index) const { return mButtons.at(size_t(index)); }
    QLabel* label(int index) const { return mLabel[index]; }
    QFrame* simpleTableFrame() const { return mSimpleTableFrame; }
    QLineEdit* numSimpleColumns() const { return mNumSimpleColumns; }
    forms::UpDown* upDown() const { return mUpDown; }
    QPushButton* simpleTableButton() const { return mSimpleTableButton; }
    QPushButton* cancelButton() const { return mCancelButton; }

    qint16 buttonClicked() const { return mButtonClicked; }
    qint16 numColumnsForSimpleTable() const { return mNumColumnsForSimpleTable; }
    const StringArray& buttonTooltips() const { return mButtonTooltips; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildControls();
    void InitializeButtonTooltips(const StringArray& buttonTooltips);
    QPushButton* createActiveButtonTemplate();
    void showTooltip(const QString& text);

    StringArray mButtonTooltips;
    qint16 mButtonClicked = -3;
    qint16 mNumColumnsForSimpleTable = 0;
    QString oldSpinValue;
    bool alreadyCalled = false;

    QLabel* mLabel[2] = {};
    std::vector<QPushButton*> mButtons;
    QFrame* mSimpleTableFrame = nullptr;
    QLabel* mLabel1[2] = {};
    QLineEdit* mNumSimpleColumns = nullptr;
    forms::UpDown* mUpDown = nullptr;
    QPushButton* mSimpleTableButton = nullptr;
    QPushButton* mCancelButton = nullptr;
};

}  // namespace quillo::paper
