#include "references/controller/Collaborators.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/Error.h"
#include "references/Library.h"

namespace quillo::reference {

namespace {

struct FormState {
    IFootnoteFormPtr mFootnoteForm;
};

FormState& formState(LibraryContext& ctx) { return ctx.state<FormState>(); }

void dumpForm(LibraryContext& ctx, DumpVariables& d)
{
    d(QStringLiteral("mFootnoteForm"), formState(ctx).mFootnoteForm);
}

// The module name the library's error reports have always given the form's
// accessor.
const Module kModule("GlobalVariables", &dumpForm);

}  // namespace

ControllerCollaborators& collaborators() { return context().state<ControllerCollaborators>(); }

IFootnoteFormPtr footnoteForm()
{
    return trap(context(), kModule, "FootnoteForm", {}, [&] {
        FormState& st = formState(context());
        if (!st.mFootnoteForm) {
            const auto& make = collaborators().footnoteForm;
            if (!make)
                throw Error(429, QStringLiteral("The reference form is not available yet"),
                            QString::fromLatin1(kLibraryName));
            st.mFootnoteForm = make();
        }
        return st.mFootnoteForm;
    });
}

IFootnoteFormPtr requiredForm(const FootnoteFormSource& source, const QString& who)
{
    IFootnoteFormPtr form = source ? source() : nullptr;
    if (!form)
        throw Error::objectNotSet(who);
    return form;
}

bool hasFootnoteForm() { return formState(context()).mFootnoteForm != nullptr; }

void releaseFootnoteForm() { formState(context()).mFootnoteForm.reset(); }

}  // namespace quillo::reference
