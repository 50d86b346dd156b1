#include "helpers/ui/LoadedForms.h"

#include "common/errortrap/IErrorReport.h"

#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace quillo;

namespace {

QStringList namesOf(const QList<std::pair<QString, ObjectPtr>>& objects)
{
    QStringList names;
    for (const auto& [name, object] : objects)
        names.append(name);
    return names;
}

}  // namespace

// Forms are listed in the order they were loaded; loading one again keeps
// its place, unloading or destroying it takes it out. Each listed form names
// its named controls, and Qt's own helper widgets are not among them.
TEST(LoadedForms, ListedInLoadOrderUntilUnloadedOrGone)
{
    LoadedForms forms;
    QWidget startup, configure;
    auto* ok = new QPushButton(&startup);
    ok->setObjectName(QStringLiteral("OkButton"));
    (new QWidget(&startup))->setObjectName(QStringLiteral("qt_scrollarea_viewport"));
    new QWidget(&startup);  // unnamed
    auto submit = std::make_unique<QWidget>();

    forms.load(&startup, QStringLiteral("StartupForm"));
    forms.load(&configure, QStringLiteral("ConfigureForm"));
    forms.load(submit.get(), QStringLiteral("SubmitForGradingOrEditingForm"));
    forms.load(&startup, QStringLiteral("StartupForm"));
    EXPECT_EQ(namesOf(forms.dumpObjects()),
              (QStringList{"StartupForm", "ConfigureForm", "SubmitForGradingOrEditingForm"}));

    const auto objects = forms.dumpObjects();
    const auto* dumped = dynamic_cast<const DumpForm*>(objects.first().second.get());
    ASSERT_NE(dumped, nullptr);
    EXPECT_EQ(dumped->formName(), QStringLiteral("StartupForm"));
    EXPECT_EQ(namesOf(dumped->formControls()), QStringList{"OkButton"});

    forms.unload(&configure);
    submit.reset();
    EXPECT_EQ(namesOf(forms.dumpObjects()), QStringList{"StartupForm"});
    EXPECT_FALSE(forms.isLoaded(&configure));
}
