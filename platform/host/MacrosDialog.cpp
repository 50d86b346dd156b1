#include "platform/host/MacrosDialog.h"

#include "platform/host/TemplateModule.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillo::host {

MacrosDialog::MacrosDialog(const TemplateModule& module, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Macros"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Macros in %1:").arg(QString::fromLatin1(TemplateModule::kName))));
    list_ = new QListWidget;
    list_->addItems(module.macroNames());
    if (list_->count() > 0)
        list_->setCurrentRow(0);
    layout->addWidget(list_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    run_ = new QPushButton(tr("&Run"));
    run_->setDefault(true);
    run_->setEnabled(list_->count() > 0);
    auto* cancel = new QPushButton(tr("Cancel"));
    buttons->addWidget(run_);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(run_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { run_->setEnabled(row >= 0); });
}

QString MacrosDialog::chosenMacro() const
{
    const QListWidgetItem* item = list_->currentItem();
    return item ? item->text() : QString();
}

}  // namespace quillo::host
