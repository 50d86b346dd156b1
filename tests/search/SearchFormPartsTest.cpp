// Parts of the search dialog that stand on their own: its picture lists and
// its library list as the catalogue source fills it.
#include "platform/forms/ControlEvents.h"
#include "search/form/LibraryComboBox.h"
#include "search/form/SearchFormPictures.h"
#include "tests/support/ErrorOf.h"

#include <QComboBox>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::search;

namespace {

int opaquePixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return n;
}

}  // namespace

TEST(SearchFormPictures, SortMarksAreTwelvePixelsAndMirrorEachOther)
{
    const auto& marks = sortMarks();
    EXPECT_EQ(marks.keys(), (QStringList{"downArrow", "noArrow", "upArrow"}));
    for (const QImage& mark : marks)
        EXPECT_EQ(mark.size(), QSize(kSortMarkSize, kSortMarkSize));
    EXPECT_EQ(opaquePixels(marks["noArrow"]), 0);
    EXPECT_GT(opaquePixels(marks["upArrow"]), 10);
    // An outline: the triangle's middle stays clear.
    EXPECT_EQ(qAlpha(marks["upArrow"].pixel(6, 7)), 0);
    EXPECT_EQ(marks["upArrow"].mirrored(false, true), marks["downArrow"]);
    EXPECT_EQ(sortMarkIcons().size(), 3);
}

TEST(SearchFormPictures, ButtonFacesForEachLabelReleasedAndPressed)
{
    const auto& faces = buttonFaces();
    EXPECT_EQ(faces.keys(), (QStringList{"clear_down", "clear_up", "hunt_down", "hunt_up", "stop_down", "stop_up"}));
    for (const QImage& face : faces)
        EXPECT_EQ(face.size(), QSize(kButtonFaceWidth, kButtonFaceHeight));
    for (const char* label : {"hunt", "clear", "stop"}) {
        const QString up = QLatin1String(label) + QStringLiteral("_up");
        const QString down = QLatin1String(label) + QStringLiteral("_down");
        EXPECT_NE(faces[up], faces[down]) << label;
        EXPECT_EQ(qAlpha(faces[up].pixel(0, 0)), 0) << label;  // rounded corners
        EXPECT_EQ(qAlpha(faces[up].pixel(30, 10)), 255) << label;
    }
    EXPECT_NE(faces["hunt_up"], faces["clear_up"]);
    EXPECT_EQ(buttonFace(QStringLiteral("hunt_up")), faces["hunt_up"]);
    EXPECT_EQ(test::errorOf([] { buttonFace(QStringLiteral("go_up")); }), 35601);
}

TEST(LibraryComboBoxes, AddingSelectsNothingAndWritingTheTextClicksAtOnce)
{
    QComboBox combo;
    LibraryComboBox box(&combo);
    QStringList clicked;
    forms::onClick(&combo, [&] { clicked << combo.currentText(); });
    for (const char* name : {"Library of Congress", "British Library", "Aberdeen"})
        box.AddItem(QLatin1String(name));
    EXPECT_EQ(combo.itemText(2), QStringLiteral("Aberdeen"));  // in the order added
    EXPECT_EQ(forms::listIndex(&combo), -1);
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_FALSE(combo.isEditable());

    box.setText(QStringLiteral("British Library"));
    EXPECT_EQ(clicked, QStringList{QStringLiteral("British Library")});  // inside the call
    EXPECT_EQ(test::errorOf([&] { box.setText(QStringLiteral("british library")); }), 383);
    EXPECT_EQ(forms::listIndex(&combo), 1);
}
