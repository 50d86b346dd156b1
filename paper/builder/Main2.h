#pragma once
// The builder library's entry class, "QuilloPaperBuilder.Main2": it makes
// paper skeletons and standalone pages.
#include "platform/automation/Object.h"

#include <QString>

namespace quillo::builder {

class Main2 : public Object {
public:
    // Exactly "KwPDocument" (letter case included) gives a new paper
    // skeleton (KwPDocument); any other name a new page (KwPPage).
    ObjectPtr Create(const QString& itemToBuild);
};

}  // namespace quillo::builder
