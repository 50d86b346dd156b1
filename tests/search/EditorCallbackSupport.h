#pragma once
// Stand-ins for what the search form hands the catalogue source and the
// search controller: the library box and the field-editor host's callback
// (settings in a map, the default author template, the Terminate codes it
// hears), and the reference library's real author template.
//
//     auto callback = std::make_shared<RecordingEditorCallback>();
//     callback->authorTemplate = realAuthorTemplate();     // catalogue terms become queries
//     auto box = std::make_shared<RecordingLibraryBox>();
//     source->Initialize(callback, box);                  // box->items, box->texts
//     controller->Terminate();                             // callback->terminations == {16}
#include "references/FormattedString.h"
#include "references/interfaces/IEditorCallback.h"
#include "references/template/OutputTemplateAuthor.h"
#include "search/sources/ILibraryComboBox.h"
#include "tests/support/AuthorOptions.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

namespace quillo::searchtest {

// The library box: its entries and every text set, and what the form's
// handler does inside the selection.
class RecordingLibraryBox : public search::ILibraryComboBox {
public:
    void AddItem(const QString& text) override { items << text; }
    void setText(const QString& text) override
    {
        texts << text;
        if (onSelect)
            onSelect(text);
    }
    QStringList items, texts;
    std::function<void(const QString&)> onSelect;
};

// The editor callback: settings in a map, the default author template, and
// the field type codes of every Terminate.
class RecordingEditorCallback : public Object, public reference::IEditorCallback {
public:
    void Terminate(qint16& theOutputTemplate) override { terminations << theOutputTemplate; }
    QString WebsiteAddress(QString&) override { return {}; }
    QString getPersistentValue(QString& key) override { return settings.value(key); }
    void setPersistentValue(QString& key, QString& value) override
    {
        writes << key + QLatin1Char('=') + value;
        settings.insert(key, value);
    }
    ObjectPtr DefaultOutputTemplate(qint16& whichType) override
    {
        asked << whichType;
        return authorTemplate;
    }
    void ReturnFocus() override {}
    void TooltipShow(QString&) override {}
    void TooltipHide() override {}

    QHash<QString, QString> settings;
    QStringList writes;
    QList<qint16> asked;
    QList<qint16> terminations;
    ObjectPtr authorTemplate;
};

// The reference library's author template with the Turabian options.
inline ObjectPtr realAuthorTemplate()
{
    auto t = std::make_shared<template_::OutputTemplateAuthor>();
    auto scratch = std::make_shared<reference::FormattedString>();
    scratch->Reset();
    t->Initialize(scratch);
    t->Reset(test::turabianAuthorOptions());
    return t;
}

}  // namespace quillo::searchtest
