#pragma once
// Stand-ins the reference controller's benchmarks share: a style whose
// reference kinds render and parse nothing, and a reference form that
// answers the frame settings from the five kinds' tables.
#include "helpers/word/FormatterMetaData.h"
#include "platform/automation/Dictionary.h"
#include "platform/forms/ControlModel.h"
#include "references/controller/IFootnoteForm.h"
#include "references/interfaces/IReferenceBuilder.h"
#include "references/interfaces/IReferenceBuilderSource.h"
#include "tests/support/StoredFieldLists.h"

namespace quillo::bench {

using namespace quillo::reference;

class BenchReferenceKind : public Object, public IReferenceBuilder {
public:
    void getMetaData(const ObjectPtr&) override {}
    bool ToFormattedStringImpl(bool, QStringList&, QList<IFormattedStringPtr>&, bool) override { return true; }
    void setDataSource(const IReferenceRecordPtr&) override {}
    bool IsFootnoteEntry(const QString&, const QString&) override { return false; }
    QString FindTitleImpl(const QString&, bool, QString&, QString&) override { return {}; }
    QString extractPageNumberFromFootnote(QString&) override { return {}; }
    void parseEntry(QString&, QString&, bool) override {}
};

class BenchStyle : public Object, public IFormatterMetaData, public IReferenceBuilderSource {
public:
    QString getMetaData(const std::shared_ptr<Dictionary>& obj) override
    {
        obj->Add(QStringLiteral("defaultOutputType"), QStringLiteral("footnote"));
        return QStringLiteral("Turabian / Chicago Manual of Style");
    }
    ObjectPtr ReferenceBuilder(qint16, const ObjectPtr&) override { return std::make_shared<BenchReferenceKind>(); }
};

// The reference form as the controller asks it for a kind's frame settings.
class BenchForm : public IFootnoteForm {
public:
    void ShowForm(bool) override {}
    void PasteReference() override {}
    void HideForm(qint16) override {}
    void FrameSettings(qint32 whichType, StringArray& settings, Array<qint16>& displayIndex, qint16& key,
                       Array<qint16>& controlIndicies, std::shared_ptr<Dictionary>& keyToIndex) override
    {
        const auto kind = test::ReferenceKind(whichType);
        settings = StringArray::fromList(test::frameSettings(kind));
        displayIndex = Array<qint16>::fromList(test::referenceFormDisplayIndex(kind));
        key = test::keyIndex(kind);
        controlIndicies = test::storedSlotList(kind);
        keyToIndex = test::keyToInternalIndex(kind);
    }
    void SelectedKeyValues(StringArray& values) override { values = StringArray(0, 2); }
    void SynchronizeFieldsWithModel(const StringArray&) override {}
    void initializeFormatDependentWidgetToggler(qint32, const std::shared_ptr<KwRefFormatterSettings>&) override {}
    void RevizeRodeziroPostComplete(const QString&) override {}
    void RevizeRodeziroNotifyDeferredUpdates(qint16) override {}
    bool Visible() const override { return false; }
    float Height() const override { return 0; }
    float Left() const override { return 0; }
    float Top() const override { return 0; }
    float Width() const override { return 0; }
    qint32 hWnd() const override { return 0; }
    bool clickUpdate() override { return true; }
    void SynchronizeToValues(qint32, StringArray&) override {}
    void AddReferenceToMyRevizeRodeziro() override {}
    void ShowHelp(qint32) override {}
    bool widgetChangeHandler(bool, qint16, const QString&, const forms::IDefaultMember*) override { return true; }
    void SynchronizeToText(const QString&, QString&, QString&, QString&, qint32, bool, bool) override {}
    void ToggleFormatDependentWidgets() override {}
    void updatePreviewPanes(bool, bool) override {}
};

}  // namespace quillo::bench
