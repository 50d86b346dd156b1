#include "styles/ama/Sections.h"

namespace quillo::ama {

const QList<QString>& sectionCaptions()
{
    static const QList<QString> captions = {
        QStringLiteral("Title Page"),       QStringLiteral("Abstract"), QStringLiteral("Body of the paper"),
        QStringLiteral("Acknowledgements"), QStringLiteral("Appendix"), QStringLiteral("References"),
        QStringLiteral("Tables"),
    };
    return captions;
}

}  // namespace quillo::ama
