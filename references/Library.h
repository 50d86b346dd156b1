#pragma once
// The reference library (QuilloReference): its registration, its context,
// and what its code asks of the library's reference controller.
//
//     YearTemplateSource years = [&] { return controller.defaultYearTest(); };
//     reference::requiredYearTest(years)->isYear(QStringLiteral("1999"));   // true
#include "platform/automation/LibraryContext.h"

#include <QString>

#include <functional>
#include <memory>

namespace quillo {
class ObjectFactory;

// Registers "QuilloReference.Main2", the library's entry class (the
// library's DllRegisterServer).
void registerQuilloReference(ObjectFactory& factory);
}  // namespace quillo

namespace quillo::reference {

inline constexpr const char* kLibraryName = "QuilloReference";
inline constexpr const char* kEntryProgId = "QuilloReference.Main2";
inline constexpr const char* kEntryClassId = "{3D7C5A10-8E42-4B6F-A1D9-5C0E27F4B813}";

LibraryContext& context();

// The year test of the controller's default part template for the year
// (field type 5): whether a text is a year.
class IYearTest {
public:
    virtual ~IYearTest() = default;
    virtual bool isYear(const QString& possibleYear) = 0;
};

// Where a part finds that template: the part that asks is handed it (the
// citation inserter asks its citation source, which asks the insertion's
// controller) and asks it anew on every use, so a change of the controller's
// templates shows at once. requiredYearTest fails with error 91 when the
// source is empty or gives none.
using YearTemplateSource = std::function<std::shared_ptr<IYearTest>()>;
std::shared_ptr<IYearTest> requiredYearTest(const YearTemplateSource& source);

}  // namespace quillo::reference
