#pragma once
// KwRefControllerSource: where a part that the library keeps while its
// controller is made anew (reinitializeController) finds the library's live
// controller. It is asked at each use, so the part works with the new
// controller at once; it answers null while the library has none. The
// library's start hands each such part `installedController`; tests hand
// their own controller.
//
//     const KwRefControllerSource live = installedController;
//     if (const auto c = live()) c->currentModelType();
//     requiredController(live, QStringLiteral("RTFBoxWrapper"))->currentModel();   // error 91 without one
#include <QString>

#include <functional>
#include <memory>

namespace quillo::reference {

class KwRefController;

using KwRefControllerSource = std::function<std::shared_ptr<KwRefController>()>;

// The controller a source answers now; error 91 (naming `who`) without a
// source or while the source answers none.
std::shared_ptr<KwRefController> requiredController(const KwRefControllerSource& source, const QString& who);

}  // namespace quillo::reference
