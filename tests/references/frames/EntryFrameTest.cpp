// The frame base: the controls collection, the active control, mouse moves,
// focus entering the frame, drops, and its forwarding errors.
#include "helpers/ui/CommonFormProcessingFunctions.h"
#include "platform/forms/ControlEvents.h"
#include "references/frames/Main2.h"
#include "tests/support/FixtureFrames.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::frames;
using quillo::test::AllKindsFrame;
using quillo::test::RecordingFrameHost;

namespace {

// A window holding the container (book frame shown) and a field outside it.
struct FrameWindow : ::testing::Test {
    quillo::test::FrameLibraryErrors errors;
    quillo::test::FixtureFrames fixtures;
    std::shared_ptr<RecordingFrameHost> host = std::make_shared<RecordingFrameHost>();
    QWidget window;
    std::shared_ptr<Main2> container = makeControlObject<Main2>();
    QLineEdit* outside = new QLineEdit(&window);
    AllKindsFrame* frame = nullptr;

    FrameWindow()
    {
        QStringList names;
        container->Initialize(host, names);
        container->setParent(&window);
        container->move(0, 30);
        window.resize(660, 300);
        container->SetVisibleFrame(0);
        frame = dynamic_cast<AllKindsFrame*>(container->findChild<QWidget*>(QStringLiteral("BookFrame")));
        QStringList settings;
        QList<qint16> display;
        qint16 key = 0;
        QList<qint16> storedSlots;
        std::shared_ptr<Dictionary> map;
        container->FrameSettings(0, settings, display, key, storedSlots, map);
    }
    bool showWindow()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
    void moveOver(QWidget* w)
    {
        host->calls.clear();
        QTest::mouseMove(w, QPoint(2, 2));
        QApplication::processEvents();
    }
    int hides() const { return int(host->calls.count(QStringLiteral("HideSubform(0)"))); }
};

}  // namespace

TEST_F(FrameWindow, CollectionIsTheFramesOwnAndCountsEveryControl)
{
    ControlCollection& first = frame->getControls();
    ControlCollection& second = frame->getControls();
    EXPECT_EQ(&first, &second);
    ASSERT_EQ(first.Count(), 16);  // labels, the group box and the spin included
    EXPECT_EQ(forms::controlKind(first.Item(0)), QStringLiteral("Label"));
    EXPECT_EQ(forms::controlKind(first.Item(5)), QStringLiteral("UpDown"));
    EXPECT_EQ(forms::controlKind(first.Item(10)), QStringLiteral("Frame"));
    // Parent is the frame even inside the group box; Container is the box.
    EXPECT_EQ(forms::controlParent(frame->series), frame);
    EXPECT_EQ(forms::controlContainer(frame->series), frame->group);
    EXPECT_EQ(forms::controlContainer(frame->title), frame);
}

TEST_F(FrameWindow, TagsGiveModelKeyAndFieldClass)
{
    QLineEdit box;
    for (const auto& [tag, key, fieldClass] :
         {std::tuple{"Place", "Place", "Place"}, std::tuple{"Title,title", "Title", "title"},
          std::tuple{"PeriodicalAuthor , author", "PeriodicalAuthor", "author"}}) {
        forms::setTag(&box, QString::fromLatin1(tag));
        EXPECT_EQ(CommonFormProcessingFunctions::GetTag(context(), &box, false), QString::fromLatin1(key));
        EXPECT_EQ(CommonFormProcessingFunctions::GetTag(context(), &box, true), QString::fromLatin1(fieldClass));
    }
}

// Moves over the bare surface and over a text box are reported; over every
// other control nothing is.
TEST_F(FrameWindow, MouseMovesReportSurfaceAndTextBoxesOnly)
{
    ASSERT_TRUE(showWindow());
    moveOver(frame);  // top left corner: no control there
    EXPECT_EQ(host->calls, QStringList{"HandleMouseMove(none,False)"});
    moveOver(frame->title);
    EXPECT_EQ(host->calls, QStringList{"HandleMouseMove(Title,title,False)"});
    moveOver(frame->series);
    EXPECT_EQ(host->calls, QStringList{"HandleMouseMove(Series,series,False)"});
    for (QWidget* quiet : std::initializer_list<QWidget*>{frame->titleLabel, frame->group, frame->kindList,
                                                          frame->include, frame->journal, frame->spin}) {
        moveOver(quiet);
        EXPECT_TRUE(host->calls.isEmpty())
            << forms::controlKind(quiet).toStdString() << " " << host->calls.join(' ').toStdString();
    }
}

// Focus entering the frame on the field last active keeps the editor;
// on another field it hides it, at most once.
TEST_F(FrameWindow, FocusEnteringTheFrameHidesTheEditorForAnotherField)
{
    ASSERT_TRUE(showWindow());
    frame->title->setFocus();
    QApplication::processEvents();
    container->widgetChangeHandler(frame->title);  // the editor opened beside the title
    outside->setFocus();
    QApplication::processEvents();
    host->calls.clear();
    frame->title->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(hides(), 0);

    outside->setFocus();
    QApplication::processEvents();
    frame->series->setFocus();  // inside the group box
    QApplication::processEvents();
    EXPECT_EQ(hides(), 1);
    container->UserFormEnterFocus(frame->series);
    EXPECT_EQ(hides(), 1);
    EXPECT_EQ(frame->GetActiveControl(), frame->series);

    // After FrameSettings any active field hides the editor again.
    QStringList settings;
    QList<qint16> display;
    qint16 key = 0;
    QList<qint16> storedSlots;
    std::shared_ptr<Dictionary> map;
    container->FrameSettings(0, settings, display, key, storedSlots, map);
    container->UserFormEnterFocus(frame->series);
    EXPECT_EQ(hides(), 2);
}

// While a window beside the form is active (a field editor that took the
// focus), the frame's active control is the field the form gives the focus
// back to: a change of that field meanwhile notes the same field, so the
// focus coming back to it keeps the editor.
TEST_F(FrameWindow, TheActiveControlStaysTheFormsFieldWhileAnotherWindowIsActive)
{
    ASSERT_TRUE(showWindow());
    frame->title->setFocus();
    container->widgetChangeHandler(frame->title);  // the editor opened beside the title
    QWidget editor;
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    EXPECT_EQ(frame->GetActiveControl(), frame->title);
    container->widgetChangeHandler(frame->title);  // a key handed to the title meanwhile
    host->calls.clear();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), frame->title);
    EXPECT_EQ(hides(), 0);
}

// A forwarding failure (a frame with no container) goes to the error layer:
// "go on" ends the handler; "dump" lists the parameters, index first, then
// the frame's module variables.
TEST(EntryFrameErrors, ForwardingFailureIsAnsweredByTheLayer)
{
    quillo::test::FrameLibraryErrors errors;
    auto orphan = makeControlObject<AllKindsFrame>();
    errors->answers = {5};
    orphan->TextBox_MouseMove(3, 1, 0, 10.f, 20.f);
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions.at(0).number, 438);
    EXPECT_EQ(errors->questions.at(0).project, QStringLiteral("QuilloReferenceFrame"));
    EXPECT_EQ(errors->questions.at(0).source, QStringLiteral("AllKinds"));
    EXPECT_EQ(errors->questions.at(0).procedure, QStringLiteral("TextBox_MouseMove"));

    errors->answers = {8};
    orphan->TextBox_MouseMove(3, 1, 0, 10.f, 20.f);
    QStringList names;
    for (const auto& v : errors->variables)
        names << v.name;
    EXPECT_EQ(names.mid(0, 5), (QStringList{"index", "Button", "Shift", "X", "Y"}));
    EXPECT_TRUE(errors->dumpLines.join(' ').contains(QStringLiteral("MODULE LEVEL VARIABLES")));

    // A drop handler's dump: Effect, Button, Shift, X, Y, then Data.
    errors->variables.clear();
    errors->answers = {8};
    QMimeData data;
    data.setText(QStringLiteral("x"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(orphan.get(), &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(orphan.get(), &drop);
    names.clear();
    for (const auto& v : errors->variables)
        names << v.name;
    EXPECT_EQ(names.mid(0, 6), (QStringList{"Effect", "Button", "Shift", "X", "Y", "Data"}));
    EXPECT_EQ(errors->questions.last().procedure, QStringLiteral("UserControl_OLEDragDrop"));
}

// No field takes a drop itself; a drop on each surface reaches the form once,
// with the very data object, and the proposed action is accepted.
TEST_F(FrameWindow, DropsReachTheFormOnceFromEverySurface)
{
    for (QWidget* control : frame->getControls().items()) {
        if (control == frame->group)
            continue;  // a second surface, as the e-mail frame's recipient group
        EXPECT_FALSE(control->acceptDrops()) << forms::controlKind(control).toStdString();
        for (QWidget* part : control->findChildren<QWidget*>())
            EXPECT_FALSE(part->acceptDrops());
    }
    QMimeData data;
    data.setText(QStringLiteral("Melville, Herman. Moby-Dick. New York: Harper, 1851."));
    for (QWidget* surface : std::initializer_list<QWidget*>{frame, frame->group, container.get()}) {
        host->drops.clear();
        // Qt hands a drop to the widget that took the drag's entry.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &drop);
        ASSERT_EQ(host->drops.size(), 1) << surface->objectName().toStdString() << errors->questions.size();
        EXPECT_EQ(host->drops.at(0), &data);
        EXPECT_TRUE(drop.isAccepted());
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    }
}

// A look at the book fixture in its container, kept as a picture.
TEST_F(FrameWindow, GrabsTheFrameToAPicture)
{
    container->ToggleFormatDependentWidgets(0, QStringLiteral("footnote"));
    const QImage image = container->grab().toImage();
    EXPECT_EQ(image.size(), container->size() * image.devicePixelRatio());
    const QString path = QDir::temp().filePath(QStringLiteral("quillo-entry-frame.png"));
    EXPECT_TRUE(image.save(path));
}
