#pragma once
// The "Macros" dialog: the built-in template's macros, one of which the
// person chooses to run.
#include <QDialog>

class QListWidget;
class QPushButton;

namespace quillo::host {

class TemplateModule;

class MacrosDialog : public QDialog {
    Q_OBJECT
public:
    explicit MacrosDialog(const TemplateModule& module, QWidget* parent = nullptr);
    // The macro chosen when the dialog was accepted; the first one by default.
    QString chosenMacro() const;
    QListWidget* list() const { return list_; }

private:
    QListWidget* list_;
    QPushButton* run_;
};

}  // namespace quillo::host
