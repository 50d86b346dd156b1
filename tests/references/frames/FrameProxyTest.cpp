// The frame proxy on fixture frames: the three numberings, the stored slot
// list, writing a record into the fields and reading a changed field back.
#include "platform/automation/Dictionary.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "references/frames/FrameProxy.h"
#include "tests/support/FixtureFrames.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::frames;
using quillo::test::AllKindsFrame;
using quillo::test::StoredOrderFrame;

namespace {

struct ProxyOn {
    std::shared_ptr<IEntryFrame> frame;
    FrameProxy proxy;
    QStringList settings;
    QList<qint16> displayIndex;
    qint16 keyIndex = -1;
    QList<qint16> storedSlots;
    std::shared_ptr<Dictionary> keyToInternalIndex;

    explicit ProxyOn(std::shared_ptr<IEntryFrame> f) : frame(std::move(f))
    {
        proxy.Initialize(frame.get());
        proxy.FrameSettings(settings, displayIndex, keyIndex, storedSlots, keyToInternalIndex);
        proxy.initializeFormatDependentWidgetToggler(nullptr);
    }
};

QList<qint16> slotList(const Array<qint16>& stored)
{
    QList<qint16> out;
    for (qint32 i = stored.lBound(); i <= stored.uBound(); ++i)
        out << stored(i);
    return out;
}

QList<qint16> slotsOfPass(const ProxyOn& p, quillo::test::ReferenceKind kind)
{
    QList<qint16> out;
    const QStringList keys = quillo::test::entryFrameKeys(kind);
    for (qint16 overall : p.proxy.synchronizableControlIndices())
        out << qint16(keys.indexOf(forms::tag(p.frame->getControls().Item(overall))));
    return out;
}

QStringList fullRecord(const QStringList& partial, int size)
{
    QStringList values(size);
    for (int i = 0; i < partial.size() && i < size; ++i)
        values[i] = partial.at(i);
    return values;
}

}  // namespace

// The worked examples: the book's key sort orders the pass, the stored list
// keeps the controls-collection order.
TEST(FrameProxySlots, BookPassInKeyOrderStoredListInCollectionOrder)
{
    quillo::test::FrameLibraryErrors errors;
    ProxyOn p(frames::makeControlObject<StoredOrderFrame>(quillo::test::kBook));
    EXPECT_EQ(slotsOfPass(p, quillo::test::kBook),
              (QList<qint16>{6, 1, 11, 12, 13, 7, 16, 17, 4, 5, 10, 21, 18, 19, 14, 15, 0, 20, 8, 2}));
    EXPECT_EQ(p.storedSlots,
              (QList<qint16>{2, 0, 1, 7, 20, 13, 10, 17, 18, 8, 19, 12, 11, 16, 5, 4, 6, 14, 15, 3, 9, 21}));
    EXPECT_TRUE(errors->questions.isEmpty());
}

// Every kind: the stored list, the key map handed to the form (the proxy's own
// object), the string-match field as a slot, hidden storedSlots without control.
TEST(FrameProxySlots, EveryKindGivesItsStoredListAndSettings)
{
    quillo::test::FrameLibraryErrors errors;
    for (int k = 0; k < 5; ++k) {
        const auto kind = quillo::test::ReferenceKind(k);
        ProxyOn p(frames::makeControlObject<StoredOrderFrame>(kind));
        EXPECT_EQ(p.storedSlots, slotList(quillo::test::storedSlotList(kind))) << k;
        EXPECT_EQ(p.settings.value(5), quillo::test::frameSettings(kind).value(5)) << k;
        EXPECT_EQ(p.keyIndex, quillo::test::keyIndex(kind));
        const QStringList keys = quillo::test::entryFrameKeys(kind);
        ASSERT_EQ(p.keyToInternalIndex->Count(), keys.size());
        for (int slot = 0; slot < keys.size(); ++slot)
            EXPECT_EQ(p.keyToInternalIndex->Item(Variant(keys.at(slot))).toString(), QString::number(slot));
        EXPECT_EQ(p.proxy.internalKeyToControlKey().value(3), 0);
        EXPECT_EQ(p.proxy.internalKeyToControlKey().value(9), 0);
        EXPECT_TRUE(p.proxy.tooltips().value(3).isEmpty());
        EXPECT_EQ(p.proxy.tooltips().value(1), QStringLiteral("hint of ") + keys.at(1));
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

// "-2" stays; a key becomes its slot as text.
TEST(FrameProxySlots, StringMatchFieldBecomesItsSlot)
{
    quillo::test::FrameLibraryErrors errors;
    for (const auto& [given, expected] : {std::pair{"-2", "-2"}, std::pair{"Year", "8"}, std::pair{"Series", "13"}}) {
        auto frame = frames::makeControlObject<AllKindsFrame>();
        frame->stringMatch = QString::fromLatin1(given);
        ProxyOn p(frame);
        EXPECT_EQ(p.settings.value(5), QString::fromLatin1(expected));
    }
}

TEST(FrameProxyOutput, IncludeNotesCaptionFollowsTheOutputType)
{
    quillo::test::FrameLibraryErrors errors;
    auto frame = frames::makeControlObject<AllKindsFrame>();
    ProxyOn p(frame);
    struct Row {
        const char* type;
        const char* caption;
        bool enabled;
    };
    for (const Row& row : {Row{"citation", "Citations cannot include personal notes", false},
                           Row{"footnote", "Include personal notes in footnotes", true},
                           Row{"numbered reference", "Numbered references cannot include personal notes", false},
                           Row{"endnote", "Include personal notes in endnotes", true}}) {
        forms::setValue(frame->include, true);
        p.proxy.ToggleFormatDependentWidgets(QString::fromLatin1(row.type));
        EXPECT_EQ(frame->include->text(), QString::fromLatin1(row.caption));
        EXPECT_EQ(frame->include->isEnabled(), row.enabled);
        EXPECT_EQ(frame->include->isChecked(), row.enabled) << row.type;  // kept, or cleared
    }
}

TEST(FrameProxyOutput, UnsupportedKindKeepsAnAuthorWrittenMeanwhile)
{
    quillo::test::FrameLibraryErrors errors;
    auto frame = frames::makeControlObject<AllKindsFrame>();
    ProxyOn p(frame);
    p.proxy.HandleUnsupportedReferenceType(false);
    EXPECT_FALSE(frame->author->isEnabled());
    EXPECT_EQ(frame->author->text(), QStringLiteral(" Use the \"Book\" template instead"));
    p.proxy.HandleUnsupportedReferenceType(true);
    EXPECT_TRUE(frame->author->isEnabled());
    EXPECT_TRUE(frame->author->text().isEmpty());

    p.proxy.HandleUnsupportedReferenceType(false);
    p.proxy.SynchronizeFieldsWithModel(fullRecord({"A Title", "Jane Doe"}, 14));
    p.proxy.HandleUnsupportedReferenceType(true);
    EXPECT_EQ(frame->author->text(), QStringLiteral("Jane Doe"));
}

// Reading a changed field: value, tooltip, disabled state, key-field class.
TEST(FrameProxyChange, ChangedFieldBecomesSlotAndValue)
{
    quillo::test::FrameLibraryErrors errors;
    auto frame = frames::makeControlObject<AllKindsFrame>();
    ProxyOn p(frame);
    struct Read {
        std::optional<bool> key;
        qint16 index = -1;
        QString value;
        bool suppress = false;
    };
    const auto read = [&](QWidget* w) {
        Read r;
        r.key = p.proxy.widgetChangeHandler(w, r.index, r.value, r.suppress);
        return r;
    };
    forms::setText(frame->title, QStringLiteral("Moby Dick"));
    Read r = read(frame->title);
    EXPECT_EQ(r.key, std::optional<bool>(true));
    EXPECT_EQ(r.index, 0);
    EXPECT_EQ(r.value, QStringLiteral("Moby Dick"));
    EXPECT_EQ(frame->title->toolTip(), QStringLiteral("Moby Dick"));
    forms::setText(frame->title, QString());
    r = read(frame->title);
    EXPECT_TRUE(r.value.isEmpty());
    EXPECT_EQ(frame->title->toolTip(), QStringLiteral("hint of Title,title"));

    EXPECT_EQ(read(frame->series).key, std::optional<bool>(false));
    frame->include->setTristate(true);
    frame->include->setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(read(frame->include).value, QStringLiteral("2"));
    frame->include->setCheckState(Qt::Checked);
    EXPECT_EQ(read(frame->include).value, QStringLiteral("True"));
    forms::setValue(frame->journal, false);
    EXPECT_EQ(read(frame->journal).value, QStringLiteral("False"));
    frame->notes->setEnabled(false);
    r = read(frame->notes);
    EXPECT_TRUE(r.suppress);
    EXPECT_EQ(r.index, 4);
    EXPECT_TRUE(errors->questions.isEmpty());

    // A control that shows no slot is a clear error, never slot 0.
    errors->answers = {5};
    r = read(frame->spin);
    EXPECT_FALSE(r.key.has_value());
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions.at(0).procedure, QStringLiteral("widgetChangeHandler"));
}

// Writing a record: every kind of field, tooltips (a check box's too), the
// pass notices around it and the rules after it.
TEST(FrameProxySynchronize, RecordIsWrittenIntoEveryField)
{
    quillo::test::FrameLibraryErrors errors;
    auto frame = frames::makeControlObject<AllKindsFrame>();
    ProxyOn p(frame);
    frame->log.passes.clear();
    QStringList values(14);
    values[0] = QStringLiteral("Title");
    values[5] = QString();  // no address: the fixed rule disables the access date
    values[7] = QStringLiteral("TRUE");
    values[10] = QStringLiteral("Single");
    values[11] = QStringLiteral("false");
    values[12] = QStringLiteral("-1");
    values[13] = QStringLiteral("Series 2");
    frame->accessDate->setEnabled(true);
    p.proxy.SynchronizeFieldsWithModel(values);
    EXPECT_EQ(frame->title->text(), QStringLiteral("Title"));
    EXPECT_TRUE(frame->include->isChecked());
    EXPECT_EQ(frame->include->toolTip(), QStringLiteral("TRUE"));
    EXPECT_EQ(frame->kindList->currentText(), QStringLiteral("Single"));
    EXPECT_FALSE(frame->journal->isChecked());
    EXPECT_TRUE(frame->magazine->isChecked());
    EXPECT_EQ(frame->series->text(), QStringLiteral("Series 2"));
    EXPECT_EQ(frame->author->toolTip(), QStringLiteral("hint of Author,author"));
    EXPECT_FALSE(frame->accessDate->isEnabled());
    EXPECT_EQ(forms::backColor(frame->accessDate), forms::syscolor::InactiveBorder);
    EXPECT_EQ(frame->log.passes, (QList<bool>{true, false}));
    EXPECT_TRUE(errors->questions.isEmpty());
}

// The mend: an empty Boolean reads as false, a value that is no Boolean goes
// to the error layer for that control alone; the pass and the rules go on.
TEST(FrameProxySynchronize, OneBadValueDoesNotStopThePass)
{
    quillo::test::FrameLibraryErrors errors;
    auto frame = frames::makeControlObject<AllKindsFrame>();
    ProxyOn p(frame);
    forms::setValue(frame->include, true);
    frame->accessDate->setEnabled(true);
    QStringList values(14);
    values[7] = QString();                 // empty: unchecked
    values[11] = QStringLiteral("maybe");  // not a Boolean: reported
    values[13] = QStringLiteral("after");  // "Series" sorts after both
    values[8] = QStringLiteral("1999");
    errors->answers = {5};
    p.proxy.SynchronizeFieldsWithModel(values);
    EXPECT_FALSE(frame->include->isChecked());
    EXPECT_EQ(frame->series->text(), QStringLiteral("after"));
    EXPECT_EQ(frame->year->text(), QStringLiteral("1999"));
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions.at(0).number, 13);
    EXPECT_FALSE(frame->accessDate->isEnabled());  // the rules ran
}

// A note of 40,000 characters with line breaks comes back whole.
TEST(FrameProxySynchronize, LongTextWithLineBreaksKeepsItsLength)
{
    quillo::test::FrameLibraryErrors errors;
    auto frame = frames::makeControlObject<AllKindsFrame>();
    ProxyOn p(frame);
    QString note;
    while (note.size() < 40000)
        note += QStringLiteral("line of a long note\r\n");
    note.truncate(40000);
    QStringList values(14);
    values[4] = note;
    p.proxy.SynchronizeFieldsWithModel(values);
    qint16 index = -1;
    QString value;
    bool suppress = false;
    p.proxy.widgetChangeHandler(frame->notes, index, value, suppress);
    EXPECT_EQ(value.size(), 40000);
    EXPECT_EQ(value, note);
}

TEST(FrameProxyReset, OnlyTextBoxesGetTheWindowTextColour)
{
    quillo::test::FrameLibraryErrors errors;
    auto frame = frames::makeControlObject<AllKindsFrame>();
    ProxyOn p(frame);
    const qint32 red = forms::rgb(255, 0, 0);
    forms::setForeColor(frame->title, red);
    forms::setForeColor(frame->titleLabel, red);
    forms::setText(frame->title, QStringLiteral("kept"));
    p.proxy.Reset();
    EXPECT_EQ(forms::foreColor(frame->title), forms::syscolor::WindowText);
    EXPECT_EQ(forms::foreColor(frame->titleLabel), red);
    EXPECT_EQ(frame->title->text(), QStringLiteral("kept"));
}
