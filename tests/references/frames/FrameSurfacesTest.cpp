// Drops on the reference-work, website and e-mail frames, and a picture of
// each frame in its container.
#include "platform/forms/ControlModel.h"
#include "references/frames/Email.h"
#include "references/frames/Reference.h"
#include "references/frames/Website.h"
#include "tests/support/EntryFrameHarness.h"

#include <QDir>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::frames;

namespace {

struct FrameSurfaces : ::testing::Test {
    test::EntryFrameHarness h;

    // Drops `data` on `surface` as Qt delivers it there; the drops the form
    // received.
    int dropOn(QWidget* surface, QMimeData& data)
    {
        h.host->drops.clear();
        QDragEnterEvent enter(QPoint(4, 4), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &enter);
        if (!enter.isAccepted())
            return -1;
        QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &drop);
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
        return int(h.host->drops.size());
    }
};

}  // namespace

// Each frame's surface hands a drop to the form once; the group boxes of
// the reference-work and website frames take none themselves: a drop over
// them reaches the frame's own surface, once.
TEST_F(FrameSurfaces, DropsReachTheFormOnce)
{
    auto* work = h.frame<Reference>(2);
    auto* site = h.frame<Website>(3);
    auto* email = h.frame<Email>(4);
    QMimeData data;
    data.setText(QStringLiteral("\"Evolution.\" Encyclopaedia Britannica. 15th ed. 1998."));
    for (QWidget* surface : {static_cast<QWidget*>(work), static_cast<QWidget*>(site), static_cast<QWidget*>(email),
                             email->control("RecipientFrame")}) {
        SCOPED_TRACE(surface->objectName().toStdString());
        EXPECT_EQ(dropOn(surface, data), 1);
        EXPECT_EQ(h.host->drops.value(0), &data);
    }
    for (QWidget* group : {work->control("ReferenceEditionFrame"), work->control("ReferencePageFrame"),
                           site->control("WebsiteArticleFrame")}) {
        SCOPED_TRACE(group->objectName().toStdString());
        EXPECT_FALSE(group->acceptDrops());
        EXPECT_EQ(dropOn(group, data), 1);
    }
    // No field of the three frames takes a drop itself.
    for (EntryFrame* frame : std::initializer_list<EntryFrame*>{work, site, email})
        for (QWidget* control : frame->getControls().items())
            if (control != email->control("RecipientFrame")) {
                EXPECT_FALSE(control->acceptDrops()) << forms::controlKind(control).toStdString();
            }
    EXPECT_TRUE(h.errors->questions.isEmpty());
}

// Each frame drawn in its container, kept as a picture for a look against
// the designed layout.
TEST_F(FrameSurfaces, GrabsEachFrameToAPicture)
{
    h.frame<Reference>(2);
    h.frame<Website>(3);
    h.frame<Email>(4);
    for (qint16 kind : {2, 3, 4}) {
        SCOPED_TRACE(kind);
        h.container->SetVisibleFrame(kind);
        h.container->ToggleFormatDependentWidgets(kind, QStringLiteral("footnote"));
        const QImage image = h.container->grab().toImage();
        ASSERT_FALSE(image.isNull());
        const QString path =
            QDir::temp().filePath(QStringLiteral("quillo-entry-frame-%1.png").arg(Main2::modelName(kind)));
        EXPECT_TRUE(image.save(path));
    }
}
