#pragma once
// Word's own dialogs, reached by number as Application.Dialogs(n).
//
// A dialog object carries the values its fields show (Name, NumRows, ...),
// taken from the document when the object is made. Display shows the dialog
// and answers the button chosen (-1 OK, 0 Cancel) with the fields holding
// what the person entered, and never acts; Show does the same and carries out
// the dialog's action on OK; Execute carries out the action on the values as
// they are set, without showing anything.
//
// The dialogs are answered through the program's answering service: a test
// installs an answerer (setWordDialogAnswerer) that may change the fields and
// picks the button; with --answer-dialogs=default each dialog is answered
// with OK and the values it shows (a file dialog with no file to offer is
// cancelled), and the answer is logged.
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "platform/word/om/Word.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

class QDialog;

namespace quillo::host {

class HostApplication;

// Word's WdWordDialog numbers of the dialogs the program has.
enum WdWordDialog : int {
    wdDialogFileSaveAs = 84,
    wdDialogFilePrint = 88,
    wdDialogEditFind = 112,
    wdDialogTableInsertTable = 129,
    wdDialogInsertPicture = 163,
    wdDialogInsertCrossReference = 367,
    wdDialogEditGoTo = 896,
};

// What Display and Show answer.
enum WordDialogResult : int { wdDialogOK = -1, wdDialogCancel = 0 };

// WdGoToItem values the Go To dialog takes in its What field.
enum WdGoToItem : int { wdGoToBookmark = -1, wdGoToSection = 0, wdGoToPage = 1 };

class WordDialog : public Object {
public:
    WordDialog(HostApplication& host, int type);
    ~WordDialog() override;

    int Type() const { return type_; }
    // The dialog's title, as its window shows it ("Save As").
    QString Caption() const;

    int Display();
    int Show();
    void Execute();

    // A field by name (case-insensitive); Word's error 438 ("Object doesn't
    // support this property or method") for a field the dialog lacks.
    Variant value(const QString& field) const;
    void setValue(const QString& field, const Variant& value);
    QStringList fieldNames() const;
    bool hasField(const QString& field) const;

    // Builds the dialog's window with the fields' values (for the screen and
    // for tests that look at it); the caller owns it.
    QDialog* createWindow();

    HostApplication& host() const { return host_; }

private:
    int run(bool act);
    QString key(const QString& field) const;

    HostApplication& host_;
    int type_;
    std::map<QString, Variant> fields_;  // by lower-case name
    QStringList names_;                  // as the dialog spells them
    friend struct WordDialogAccess;
};
using WordDialogPtr = std::shared_ptr<WordDialog>;

class Dialogs : public Object {
public:
    explicit Dialogs(HostApplication& host) : host_(host) {}
    // A fresh dialog object with the document's current values; Word's
    // error 5941 for a number the program has no dialog for.
    WordDialogPtr Item(int type) const;
    int Count() const;
    static QList<int> types();

private:
    HostApplication& host_;
};
using DialogsPtr = std::shared_ptr<Dialogs>;

// The test hook: answers each Word dialog that would show (return -1 for OK,
// 0 for Cancel; the answerer may set fields first). An empty function
// removes it.
using WordDialogAnswerer = std::function<int(WordDialog&)>;
void setWordDialogAnswerer(WordDialogAnswerer answerer);

// Inserts a picture file at the selection as an inline picture in a
// paragraph of its own; Word's error 5174 when the file does not exist.
void insertPictureAtSelection(const word::DocumentPtr& doc, const QString& fileName);

}  // namespace quillo::host
