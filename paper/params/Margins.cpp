// The paper's six margins written into Word's page set-up, with the split top
// margin of a major section's first page: such a section has a different
// first page whose header holds one invisible spacer line; the spacer's height
// pushes the first page's text down to about topStart.
#include "paper/params/PaperParams.h"
#include "paper/params/Spacer.h"
#include "paper/params/WordAndDocumentValues.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Sections.h"

namespace quillo::paper {

namespace {

const Module kModule("PaperParams");

}  // namespace

float spacerHeight(double headerDistance, float topStart)
{
    const double h = vb::roundHalfEven(headerDistance + 18);
    return topStart < h ? 1.0f : float(topStart - h);
}

float PaperParams::MarginValue(qint32 index)
{
    Frame f(context(), kModule, "MarginValue", {{"index", index}}, this);
    float result = 0;
    f.run([&] {
        const word::PageSetupPtr setup = svc::activeDocument()->PageSetup();
        double value = 0;
        switch (index) {
        case 0:
        case 4:
            value = setup->TopMargin();
            break;
        case 1:
        case 5:
            value = setup->LeftMargin();
            break;
        case 2:
            value = setup->BottomMargin();
            break;
        case 3:
            value = setup->RightMargin();
            break;
        default:
            break;
        }
        result = rationalizeMargin(float(value), index);
    });
    return result;
}

bool PaperParams::UpdateMargin(qint32 index, float value, bool& needToUpdateTOCs)
{
    Frame f(context(), kModule, "UpdateMargin", {{"index", index}, {"value", value}}, this);
    bool changed = false;
    f.run([&] {
        changed = MarginValue(index) != value;
        if (changed)
            needToUpdateTOCs = true;
    });
    return changed;
}

void PaperParams::UpdateMargins()
{
    Frame f(context(), kModule, "UpdateMargins", {}, this);
    f.run([&] {
        if (svc::documentsCount() == 0)
            return;
        const float bottom = Margin(2);
        const float right = Margin(3);
        const float left = IsPostgrad() ? Margin(5) : Margin(1);
        const float top = Margin(0);
        const float topStart = Margin(4);
        bool needToUpdateTOCs = false;
        const word::PageSetupPtr setup = svc::activeDocument()->PageSetup();

        // Until the first margin is written a failure goes to the trap; from
        // then on every failing step is skipped and the run goes on.
        bool writing = false;
        const auto step = [&](const std::function<void()>& statement) {
            if (writing)
                resumeNext(statement);
            else
                statement();
        };
        const auto write = [&](const std::function<void()>& statement) {
            writing = true;
            resumeNext(statement);
        };
        const auto changed = [&](qint32 index, float value) {
            bool result = false;
            step([&] { result = UpdateMargin(index, value, needToUpdateTOCs); });
            return result;
        };

        if (changed(1, left))
            write([&] { setup->setLeftMargin(left); });
        if (changed(2, bottom))
            write([&] { setup->setBottomMargin(bottom); });
        if (changed(3, right))
            write([&] { setup->setRightMargin(right); });
        bool needToResetTopMargins = changed(0, top);
        if (changed(4, topStart)) {
            write([&] { setup->setTopMargin(topStart); });
            needToResetTopMargins = true;
            step([&] { UpdateFirstPageTopMargins(topStart); });
        }
        if (needToResetTopMargins)
            step([&] { ResetBifrucatedTopMargins(top); });
        if (needToUpdateTOCs)
            step([&] { updateFrontMatter(); });
    });
}

void PaperParams::UpdateFirstPageTopMargins(float topStart)
{
    Frame f(context(), kModule, "UpdateFirstPageTopMargins", {{"topStart", topStart}}, this);
    f.run([&] {
        if (svc::documentsCount() == 0)
            return;
        const word::SectionsPtr sections = svc::activeDocument()->Sections();
        const int count = sections->Count();
        for (int i = 1; i <= count; ++i) {
            const word::SectionPtr section = sections->Item(i);
            const word::PageSetupPtr setup = section->PageSetup();
            if (!setup->DifferentFirstPageHeaderFooter())
                continue;
            setSpacerHeight(section->Headers()->Item(2), spacerHeight(setup->HeaderDistance(), topStart));
        }
    });
}

void PaperParams::ResetBifrucatedTopMargins(float top)
{
    Frame f(context(), kModule, "ResetBifrucatedTopMargins", {{"top", top}}, this);
    f.run([&] {
        if (svc::documentsCount() == 0)
            return;
        const word::SectionsPtr sections = svc::activeDocument()->Sections();
        const int count = sections->Count();
        for (int i = 1; i <= count; ++i) {
            const word::PageSetupPtr setup = sections->Item(i)->PageSetup();
            if (setup->DifferentFirstPageHeaderFooter())
                setup->setTopMargin(top);
        }
    });
}

}  // namespace quillo::paper
