#include "paper/main/Library.h"

#include "helpers/ui/LoadedForms.h"
#include "paper/main/Collaborators.h"
#include "paper/main/Main2.h"
#include "paper/main/SubmitForm.h"
#include "paper/params/PaperParams.h"
#include "platform/automation/ObjectFactory.h"

namespace quillo {

void registerQuilloPaper(ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(paper::kProgId), QString::fromLatin1(paper::kClassId),
                          [] { return std::make_shared<paper::Main2>(); });
    factory.addLibrary(QString::fromLatin1(paper::kLibraryName), registerQuilloPaper);
    // The library's dialogs (start-up, configuration, submission) show in
    // the global part of its error reports while they are loaded.
    reportLoadedForms(paper::context());
}

}  // namespace quillo

namespace quillo::paper {

Collaborators& collaborators()
{
    static Collaborators c = [] {
        Collaborators made;
        made.submitForm = [] { return std::make_shared<SubmitForGradingOrEditingForm>(); };
        return made;
    }();
    return c;
}

}  // namespace quillo::paper
