// The configuration dialog's heading editor: one of five heading levels
// (the chapter title, Heading 1 to Heading 4) is shown in the position
// options and font check boxes, and every change to them is written at once
// into the dialog's copy of the heading strings, which OK hands back.
#include "paper/forms/ConfigureForm.h"

#include "common/errortrap/rirProtector.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "paper/params/PaperParams.h"
#include "platform/automation/Dictionary.h"
#include "platform/forms/ControlEvents.h"
#include "platform/dialogs/Dialogs.h"
#include "styles/interface/HeadingCodec.h"

#include <QCheckBox>
#include <QRadioButton>

namespace quillo::paper {

namespace props = CommonPropertyFunctions;

namespace {

const Module kModule("ConfigureForm");

}  // namespace

qint16 ConfigureForm::currentIndex() const
{
    for (qint16 i = 0; i < 5; ++i)
        if (mHeadingOption[i]->isChecked())
            return i;
    return 0;
}

void ConfigureForm::HeadingOption_Click(int index)
{
    Frame f(paper::context(), kModule, "HeadingOption_Click", {{"index", index}});
    f.run([&] {
        styles::HeadingFlags flags;
        styles::decodeHeading(mHeadings(index), flags);
        // Setting the controls runs their click handling, which must not
        // store the heading being shown.
        mSuppressUpdates = true;
        if (flags.center)
            forms::setValue(mFontOption[1], true);
        else if (flags.indented)
            forms::setValue(mFontOption[2], true);
        else
            forms::setValue(mFontOption[0], true);
        forms::setValue(mFontCheckBox[0], asInt(flags.bold) != 0);
        forms::setValue(mFontCheckBox[1], asInt(flags.italic) != 0);
        forms::setValue(mFontCheckBox[2], asInt(flags.underline) != 0);
        mSuppressUpdates = false;
    });
    mSuppressUpdates = false;
}

void ConfigureForm::FontOption_Click(int)
{
    Frame f(paper::context(), kModule, "FontOption_Click");
    f.run([&] { UpdateHeading(); });
}

void ConfigureForm::FontCheckBox_Click(int)
{
    Frame f(paper::context(), kModule, "FontCheckBox_Click");
    f.run([&] { UpdateHeading(); });
}

void ConfigureForm::UpdateHeading()
{
    Frame f(paper::context(), kModule, "UpdateHeading");
    f.run([&] {
        if (mSuppressUpdates)
            return;
        const qint16 index = currentIndex();
        if (index == 0 && !mGaveChapterWarning) {
            mGaveChapterWarning = true;
            const std::shared_ptr<Dictionary> meta = props::formatMetaData(paper::context(), mFormat);
            const QString key = QStringLiteral("SeparateChapterStyling");
            const bool separate =
                meta && meta->Exists(Variant(key)) && meta->Item(Variant(key)).toString() == QLatin1String("True");
            if (!separate)
                host::msgBox(mFormat + QStringLiteral(" does not use a separate style for chapter headings. ") +
                                 QStringLiteral("Modify Heading 1 style instead."),
                             host::vbOKOnly, mFormat + QStringLiteral(" does not support chapter styling"));
        }
        // The editor shows neither the double spacing nor the extra line
        // before a heading: both keep what the heading held (double spaced
        // and no extra line for a heading that held nothing yet).
        styles::HeadingFlags kept;
        kept.doubleSpace = true;
        kept.extraLineBefore = false;
        styles::decodeHeading(mHeadings(index), kept);
        styles::HeadingFlags flags;
        flags.center = mFontOption[1]->isChecked();
        flags.indented = mFontOption[2]->isChecked();
        flags.bold = mFontCheckBox[0]->isChecked();
        flags.italic = mFontCheckBox[1]->isChecked();
        flags.underline = mFontCheckBox[2]->isChecked();
        flags.doubleSpace = kept.doubleSpace;
        flags.extraLineBefore = kept.extraLineBefore;
        mHeadings(index) = styles::encodeHeading(flags);
    });
}

}  // namespace quillo::paper
