// The search dialog's hover hints and its help link: the term box's and the
// library list's hover areas and box 1 show their hints in the parent's
// tooltip, the bare surface hides it, the help link shows the hand.
#include "common/errortrap/rirProtector.h"
#include "helpers/ui/CommonUIFunctions.h"
#include "helpers/word/CommonConstants.h"
#include "search/Library.h"
#include "search/form/ParentFormUtilities.h"
#include "search/form/SearchForm.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

#include <QStringList>

namespace quillo::search::form {

namespace {

const Module kModule("SearchForm");

void showHint(const std::shared_ptr<ParentFormUtilities>& utilities, QString hint)
{
    if (utilities)
        utilities->TooltipShow(hint);
}

}  // namespace

QString SearchForm::searchBoxHint()
{
    return QStringLiteral("Search by author, title, keyword, location, or ISBN number");
}

QString SearchForm::libraryHint()
{
    // The support address is read each time, so a changed service address shows at once.
    QString page = CommonConstants::kSupportPage;
    const QString supportAddress = mUtilities ? mUtilities->websiteAddress(page) : QString();
    const QStringList lines{
        QStringLiteral("<b>Q:</b> What do I do when I get an error searching a library?"),
        QStringLiteral("<b>A:</b> 1) Check your internet connection.  QuilloLibrary requires an Internet "
                       "connection to search a library."),
        QStringLiteral("2) Turn off your firewall.  If this works, allow \"Microsoft Word\" to access the Internet "
                       "and turn the firewall back on."),
        QStringLiteral("3) Try another search term on the same library.  If this works, that search term has "
                       "caused an error for that library server; search for something else, or change libraries "
                       "and search again."),
        QStringLiteral("4) Try searching on the Library of Congress.  If this works, the original library server "
                       "may be down; try searching that library a day or two later.  If it still does not work, "
                       "log a support request at ") +
            supportAddress +
            QStringLiteral(" with the library and search term.  The most common case for library search failure "
                           "is that the library's connection parameters has changed.  This happens rarely, and the "
                           "next version of QuilloPaper will be updated to the new connection parameters."),
        QStringLiteral("<br><b>Q:</b> Why does QuilloLibrary say that it has downloaded 5 records, but I only see 4?"),
        QStringLiteral("<b>A:</b> Not all records are compatible with QuilloLibrary, and some of them may have been "
                       "mis-entered.  QuilloLibrary automatically filters out malformed records and displays only "
                       "what is useable to you."),
    };
    return kwstring::instanceFor(context()).htmlWordWrap(lines.join(QStringLiteral(" <br>")));
}

QString SearchForm::otherDatabasesHint()
{
    const QStringList lines{QStringLiteral("Returns references that other people have referenced,"),
                            QStringLiteral("but are <b>not</b> in your RevizeRodeziro.")};
    return kwstring::instanceFor(context()).htmlWordWrap(lines.join(QStringLiteral(" <br>")));
}

void SearchForm::SearchCheckBox_MouseMove(qint16 index, qint16, qint16, float, float)
{
    trap(context(), kModule, "SearchCheckBox_MouseMove", {{"index", index}}, [&] {
        // Boxes 0 and 2 leave a showing hint as it is.
        if (index == 1)
            showHint(mUtilities, otherDatabasesHint());
    });
}

void SearchForm::SearchBoxMouseMoveHack_MouseMove(qint16, qint16, float, float)
{
    trap(context(), kModule, "SearchBoxMouseMoveHack_MouseMove", {}, [&] { showHint(mUtilities, searchBoxHint()); });
}

void SearchForm::LibraryComboBoxMouseMoveHack_MouseMove(qint16, qint16, float, float)
{
    trap(context(), kModule, "LibraryComboBoxMouseMoveHack_MouseMove", {},
         [&] { showHint(mUtilities, libraryHint()); });
}

void SearchForm::helpLink_MouseMove(qint16, qint16, float, float)
{
    trap(context(), kModule, "helpLink_MouseMove", {},
         [&] { CommonUIFunctions::SetCursor(context(), CommonUIFunctions::cursor::Hand); });
}

void SearchForm::helpLink_Click()
{
    trap(context(), kModule, "helpLink_Click", {}, [&] {
        if (mUtilities)
            mUtilities->ShowHelp();
    });
}

void SearchForm::Form_MouseMove(qint16, qint16, float, float)
{
    trap(context(), kModule, "Form_MouseMove", {}, [&] {
        if (mUtilities)
            mUtilities->TooltipHide();
    });
}

}  // namespace quillo::search::form
