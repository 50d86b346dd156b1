#pragma once
// Entry frames and a reference-form bridge for tests of the entry-frame
// control library, before the real frames exist.
//
// - StoredOrderFrame(kind): a frame with the kind's real keys, its
//   synchronisable controls in the kind's stored order (StoredFieldLists.h),
//   which differs from the key order, behind a leading label.
// - AllKindsFrame: every control kind, a spin button, labels and a group box
//   holding an option pair and a text field; a fixed rule on "Online".
// - RecordingFrameHost: the form's bridge, recording every call.
//
//     test::FixtureFrames frames;                    // registered as the five ProgIDs
//     auto host = std::make_shared<test::RecordingFrameHost>();
//     container->Initialize(host, names);
#include "platform/automation/Dictionary.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/Twips.h"
#include "platform/forms/UpDown.h"
#include "references/frames/DepWidgetToggler.h"
#include "references/frames/EntryFrame.h"
#include "references/frames/EntryFrames.h"
#include "references/frames/Library.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/ReferenceKinds.h"
#include "tests/support/StoredFieldLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>

#include <functional>
#include <memory>

namespace quillo::test {

// The kind of control a real frame uses for a key.
inline QWidget* fixtureControlFor(const QString& key, QWidget* parent)
{
    QWidget* w = nullptr;
    if (key.contains(QLatin1String("ComboBox")))
        w = new QComboBox(parent);
    else if (key.startsWith(QLatin1String("IncludeInFootnotes")) || key.endsWith(QLatin1String("CheckBox")) ||
             key == QLatin1String("EmailListArchived") || key == QLatin1String("WebPageDiscontinued"))
        w = new QCheckBox(parent);
    else if (key.endsWith(QLatin1String("Option")))
        w = new QRadioButton(parent);
    else
        w = new QLineEdit(parent);
    return w;
}

// What a fixture frame was asked, for the tests to read.
struct FixtureFrameLog {
    QStringList columnNames;
    std::shared_ptr<reference::IFormatterSettings> formatterSettings;
    int formatCalls = 0;
    QList<bool> passes;  // synchronizationPass notices
};

class StoredOrderFrame : public frames::EntryFrame {
public:
    explicit StoredOrderFrame(ReferenceKind kind)
        : frames::EntryFrame("Fixture", reference::ReferenceKind(kind), 9285, 3495), kind_(kind)
    {
        auto* label = new QLabel(QStringLiteral("Fields"), this);
        label->setObjectName(QStringLiteral("FieldsLabel"));
        addControl(label);
        int y = 0;
        for (const StoredField& field : storedFields(kind)) {
            const QString key = QString::fromLatin1(field.key);
            if (key.endsWith(QLatin1String("_hidden")))
                continue;
            QWidget* w = fixtureControlFor(key, this);
            forms::setTag(w, key);
            w->setObjectName(key);
            w->setToolTip(QStringLiteral("hint of ") + key);
            if (auto* list = qobject_cast<QComboBox*>(w))
                list->addItems(
                    {QStringLiteral("Editor"), QStringLiteral("Chapter title"), QStringLiteral("Multi-vol.")});
            w->setGeometry(0, y, 200, 16);
            y += 17;
            addControl(w);
        }
        finishLayout();
    }

    void getSynchronizableKeys(QStringList& words) override
    {
        words = entryFrameKeys(kind_);
        words[2].clear();
        words[3].clear();
        words[9].clear();
    }
    void Initialize(QStringList& settings, QList<qint16>& displayIndex, qint16& keyIndex) override
    {
        settings = frameSettings(kind_);
        // The string-match field as the frames hand it: a key where one names it.
        if (kind_ == kReferenceWork)
            settings[5] = QStringLiteral("ReferenceWork");
        if (kind_ == kWebPage)
            settings[5] = QStringLiteral("WebTitle");
        displayIndex = referenceFormDisplayIndex(kind_);
        keyIndex = test::keyIndex(kind_);
    }
    void setReferenceListColumnNames(QStringList& columnNames) override { log.columnNames = columnNames; }
    void InitializeDependentWidgetToggler(frames::DepWidgetToggler&, Dictionary&) override {}
    void initializeFormatDependentWidgetToggler(const std::shared_ptr<reference::IFormatterSettings>& settings,
                                                frames::DepWidgetToggler&, Dictionary&) override
    {
        log.formatterSettings = settings;
        ++log.formatCalls;
    }
    void synchronizationPass(bool starting) override { log.passes.append(starting); }

    FixtureFrameLog log;

private:
    ReferenceKind kind_;
};

// Slots: 0 Title, 1 Author, 2 keywords, 4 Notes, 5 Online, 6 AccessDate,
// 7 IncludeInFootnotesFix, 8 Year, 10 KindList, 11 JournalOption,
// 12 MagazineOption, 13 Series; 3 and 9 hidden.
class AllKindsFrame : public frames::EntryFrame {
public:
    AllKindsFrame() : frames::EntryFrame("AllKinds", reference::ReferenceKind::Book, 9285, 3495)
    {
        titleLabel = label("TitleLabel", "Title", 60, 60);
        title = textBox("Title,title", 1200, 60);
        author = textBox("Author,author", 1200, 400);
        pageLabel = label("PageLabel", "Page Number", 60, 740);
        year = textBox("Year,year", 1200, 740);
        spin = new forms::UpDown(this);
        forms::setTag(spin, QStringLiteral("YearSpin"));
        forms::setGeometryTwips(spin, 4250, 740, 255, 315);
        addControl(spin);
        online = textBox("Online,online", 1200, 1080);
        accessDate = textBox("AccessDate,accessDate", 1200, 1420);
        notes = textBox("Notes,notes", 1200, 1760);
        kindList = new QComboBox(this);
        kindList->addItems({QStringLiteral("Multi-vol."), QStringLiteral("Single")});
        forms::setTag(kindList, QStringLiteral("KindList,multi-vol"));
        forms::setGeometryTwips(kindList, 1200, 2100, 2000, 315);
        addControl(kindList);
        group = new QGroupBox(QStringLiteral("Type"), this);
        group->setObjectName(QStringLiteral("TypeFrame"));
        forms::setGeometryTwips(group, 4800, 60, 4300, 1500);
        addControl(group);
        journal = option("JournalOption", "Journal", 120, 240);
        magazine = option("MagazineOption", "Magazine", 1800, 240);
        series = new QLineEdit(group);
        forms::setTag(series, QStringLiteral("Series,series"));
        forms::setGeometryTwips(series, 120, 700, 3000, 315);
        addControl(series);
        include = new QCheckBox(QStringLiteral("Include personal notes in footnotes"), this);
        forms::setTag(include, QStringLiteral("IncludeInFootnotesFix"));
        forms::setGeometryTwips(include, 4800, 1700, 4300, 315);
        addControl(include);
        keywords = textBox("v4_keywords", 1200, 2500);
        addDropSurface(group, "TypeFrame_OLEDragDrop");
        finishLayout();
    }

    void getSynchronizableKeys(QStringList& words) override
    {
        words = {"Title",          "Author", "",           "",
                 "Notes",          "Online", "AccessDate", "IncludeInFootnotesFix",
                 "Year",           "",       "KindList",   "JournalOption",
                 "MagazineOption", "Series"};
    }
    void Initialize(QStringList& settings, QList<qint16>& displayIndex, qint16& keyIndex) override
    {
        settings = QStringList(12, QString());
        settings[0] = QStringLiteral("AllKinds");
        settings[5] = stringMatch;
        displayIndex = {0, 1, 8, 3};
        keyIndex = 0;
    }
    void setReferenceListColumnNames(QStringList& columnNames) override { log.columnNames = columnNames; }
    void InitializeDependentWidgetToggler(frames::DepWidgetToggler& toggler, Dictionary& keyToOverallIndex) override
    {
        toggler.Add(keyToOverallIndex, QStringLiteral("Online<>"), QStringLiteral("AccessDate"), true);
    }
    void initializeFormatDependentWidgetToggler(const std::shared_ptr<reference::IFormatterSettings>& settings,
                                                frames::DepWidgetToggler& toggler,
                                                Dictionary& keyToOverallIndex) override
    {
        log.formatterSettings = settings;
        ++log.formatCalls;
        if (styleRules)
            styleRules(toggler, keyToOverallIndex);
    }
    void synchronizationPass(bool starting) override { log.passes.append(starting); }

    // Drives the forwarding handlers as the events would.
    using frames::EntryFrame::TextBox_MouseMove;
    using frames::EntryFrame::UserControl_MouseMove;

    QString stringMatch = QStringLiteral("-2");
    std::function<void(frames::DepWidgetToggler&, Dictionary&)> styleRules;
    FixtureFrameLog log;
    QLabel* titleLabel;
    QLabel* pageLabel;
    QLineEdit *title, *author, *year, *online, *accessDate, *notes, *series, *keywords;
    forms::UpDown* spin;
    QComboBox* kindList;
    QGroupBox* group;
    QRadioButton *journal, *magazine;
    QCheckBox* include;

private:
    QLineEdit* textBox(const char* tag, int left, int top)
    {
        QLineEdit* box = forms::textBox(this);
        forms::setTag(box, QString::fromLatin1(tag));
        box->setToolTip(QStringLiteral("hint of ") + QString::fromLatin1(tag));
        forms::setGeometryTwips(box, left, top, 3000, 315);
        addControl(box);
        return box;
    }
    QLabel* label(const char* name, const char* caption, int left, int top)
    {
        auto* l = new QLabel(QString::fromLatin1(caption), this);
        l->setObjectName(QString::fromLatin1(name));
        forms::setGeometryTwips(l, left, top, 1100, 315);
        addControl(l);
        return l;
    }
    QRadioButton* option(const char* tag, const char* caption, int left, int top)
    {
        auto* o = new QRadioButton(QString::fromLatin1(caption), group);
        forms::setTag(o, QString::fromLatin1(tag));
        forms::setGeometryTwips(o, left, top, 1500, 315);
        addControl(o);
        return o;
    }
};

// The form's bridge: every call as a line, with the last arguments kept.
class RecordingFrameHost : public frames::IReferenceFrameHost {
public:
    struct Change {
        bool isKeyField;
        qint16 index;
        QString value;
        QWidget* control;
        QVariant second;
        bool suppress;
    };
    QStringList calls;
    QList<Change> changes;
    QList<QWidget*> hovered;
    QList<const QMimeData*> drops;
    std::function<void(const Change&)> onChange;

    void widgetChangeHandler(bool isKeyField, qint16 index, const QString& value, QWidget* theControl,
                             const forms::IDefaultMember* second, bool suppress) override
    {
        calls << QStringLiteral("widgetChangeHandler");
        changes.append({isKeyField, index, value, theControl, second ? second->defaultValue() : QVariant(), suppress});
        if (onChange)
            onChange(changes.last());
    }
    void HandleMouseMove(QWidget* field, bool isNewspaperSection) override
    {
        calls << QStringLiteral("HandleMouseMove(%1,%2)")
                     .arg(field ? forms::tag(field) : QStringLiteral("none"))
                     .arg(isNewspaperSection ? QStringLiteral("True") : QStringLiteral("False"));
        hovered.append(field);
    }
    void HandleDragDrop(const QMimeData* data) override
    {
        calls << QStringLiteral("HandleDragDrop");
        drops.append(data);
    }
    void HideSubform(qint16 command) override { calls << QStringLiteral("HideSubform(%1)").arg(command); }
    void ProcessTextField(QWidget*, qint16 whichType, bool alreadyPreprocessed, bool suppressSubformHiding,
                          const QString& secondaryText) override
    {
        calls << QStringLiteral("ProcessTextField(%1,%2,%3,%4)")
                     .arg(whichType)
                     .arg(alreadyPreprocessed ? "True" : "False")
                     .arg(suppressSubformHiding ? "True" : "False")
                     .arg(secondaryText);
    }
    void HandleDateExit(QWidget*, bool isAccessDate) override
    {
        calls << QStringLiteral("HandleDateExit(%1)").arg(isAccessDate ? "True" : "False");
    }
};

// The fake error report for the frame library, whose trap state starts anew
// after each test.
struct FrameLibraryErrors {
    FakeErrorReport::Installation fake;
    ~FrameLibraryErrors() { rirResetProtector(frames::context()); }
    FakeErrorReport* operator->() const { return fake.operator->(); }
};

// The five frame ProgIDs made to create fixture frames for as long as this
// lives: the book ProgID an AllKindsFrame (or a stored-order book frame),
// the others stored-order frames of their kind.
struct FixtureFrames {
    explicit FixtureFrames(bool allKindsBook = true)
    {
        ObjectFactory& factory = ObjectFactory::instance();
        static const char* const names[5] = {"Book", "Periodical", "Reference", "Website", "Email"};
        for (int kind = 0; kind < 5; ++kind) {
            const QString progId = QStringLiteral("QuilloReferenceFrame.") + QLatin1String(names[kind]);
            if (kind == 0 && allKindsBook)
                factory.registerClass(progId, {}, [] { return frames::makeControlObject<AllKindsFrame>(); });
            else
                factory.registerClass(
                    progId, {}, [kind] { return frames::makeControlObject<StoredOrderFrame>(ReferenceKind(kind)); });
        }
    }
    ~FixtureFrames()
    {
        for (const char* name : {"Book", "Periodical", "Reference", "Website", "Email"})
            ObjectFactory::instance().unregisterClass(QStringLiteral("QuilloReferenceFrame.") + QLatin1String(name));
    }
};

}  // namespace quillo::test
