#include "errors/Submission.h"

namespace quillo::errors {

QString postToService(const QString&, const FormFields&, const QString&)
{
    return {};
}

void browse(const QString&) {}

}  // namespace quillo::errors
