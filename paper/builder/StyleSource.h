#pragma once
// What a page build asks of the paper parameters object it is handed: the
// Word style of a name, where a name that is a decimal number ("-2") stands
// for Word's built-in style of that number, added to the document first
// when it lacks it.
#include "platform/word/om/Word.h"

#include <QString>

namespace quillo::builder {

class IStyleSource {
public:
    virtual ~IStyleSource() = default;
    virtual word::StylePtr Style(const QString& styleName) = 0;
};

}  // namespace quillo::builder
