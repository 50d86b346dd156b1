#pragma once
// The running program with its reference form open, for tests that open a
// field editor beside it as a person does: where the editor stands, and a
// picture of the two side by side for looking at them.
//
//     QDialog* form = openReferenceForm();
//     auto* editor = typeIntoFieldOfKind(form, 0, QStringLiteral("Year,year"), QStringLiteral("1999"));
//     expectBeside(editor, form);
//     grabBeside(form, editor, QStringLiteral("year-editor.png"));   // under QUILLO_GRAB_DIR
#include "platform/forms/Twips.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/StyledProgram.h"

#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace quillo::test {

class FieldEditorRoad : public TurabianProgram {
protected:
    QDialog* openReferenceForm() { return openReferenceFormOnNewPaper(*host_); }
    // The editor stands against one side of the form, frame to frame, over
    // none of the form (on the 800-pixel test screen often under it, or
    // right of it past the screen's edge where no side has room).
    static void expectBeside(QWidget* editor, QWidget* form)
    {
        const QRect e = editor->frameGeometry();
        const QRect f = form->frameGeometry();
        const bool against = e.left() == f.right() + 1 || e.right() + 1 == f.left() || e.top() == f.bottom() + 1 ||
                             e.bottom() + 1 == f.top();
        EXPECT_TRUE(against) << "editor " << e.x() << "," << e.y() << " " << e.width() << "x" << e.height() << ", form "
                             << f.x() << "," << f.y() << " " << f.width() << "x" << f.height();
        EXPECT_FALSE(e.intersects(f));
    }
    // The form with the editor beside it, saved where QUILLO_GRAB_DIR says.
    static void grabBeside(QWidget* form, QWidget* editor, const QString& name)
    {
        if (qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
            return;
        const QRect both = form->frameGeometry().united(editor->frameGeometry());
        QImage shot(both.size(), QImage::Format_ARGB32);
        shot.fill(Qt::darkGray);
        QPainter p(&shot);
        p.drawPixmap(form->geometry().topLeft() - both.topLeft(), form->grab());
        p.drawPixmap(editor->geometry().topLeft() - both.topLeft(), editor->grab());
        p.end();
        shot.save(qEnvironmentVariable("QUILLO_GRAB_DIR") + QLatin1Char('/') + name);
    }
};

}  // namespace quillo::test
