#pragma once
// Website: the entry frame of reference kind 3, a web page or a web site
// ("QuilloReferenceFrame.Website").
//
// The author, the group "Website article title or description" (two
// options saying whether the title box holds the page author's title or the
// user's own description, the title and the article date), notes and
// keywords on the left; the owner, the address, the access date, the
// version and two check boxes on the right. Every change, leave and click
// goes to the container; a choice between the two options reports both, in
// index order, so that the record receives the pair.
//
//     auto website = frames::makeControlObject<frames::Website>();
//     container->FrameSettings(3, settings, display, keyIndex, slots, keyToInternalIndex);
#include "references/frames/EntryFrame.h"

#include <QMap>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace quillo::frames {

inline constexpr const char* kWebsiteClassId = "{9C292691-E30E-41A6-8314-6BD4A1936976}";

class Website : public EntryFrame {
    Q_OBJECT
public:
    Website();
    ~Website() override;
    // Its text boxes are TextBox(0) to TextBox(7) and TextBox(14).

    void InitializeDependentWidgetToggler(DepWidgetToggler& dependentWidgetToggler,
                                          Dictionary& keyToOverallIndex) override;
    void initializeFormatDependentWidgetToggler(const std::shared_ptr<reference::IFormatterSettings>& formatterSettings,
                                                DepWidgetToggler& dependentWidgetToggler,
                                                Dictionary& keyToOverallIndex) override;
};

}  // namespace quillo::frames
