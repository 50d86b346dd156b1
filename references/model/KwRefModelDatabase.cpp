// The shared-database switch, the privacy rule for entries taken from
// outside the model, and the description of a reference's change of location.
#include "references/Library.h"
#include "references/model/KwRefModel.h"
#include "references/model/KwRefModelInternal.h"
#include "references/record/ModelWrapper.h"
#include "references/store/Serializer.h"

namespace quillo::reference {

namespace {

constexpr qint32 kKindWithoutSharedDatabase = 4;  // e-mail messages

}  // namespace

bool KwRefModel::supportKwDb()
{
    return trap(context(), kKwRefModelModule, "supportKwDb", {}, this,
                [&] { return mReferenceType != kKindWithoutSharedDatabase; });
}

void KwRefModel::EnforceKwDbPrivacyPolicy()
{
    trap(context(), kKwRefModelModule, "EnforceKwDbPrivacyPolicy", {}, this,
         [&] { mCurrentItem->setNotes(QString()); });
}

void KwRefModel::getPayload(ModelWrapper& item, const QString& searchKeyWords, const QString& location,
                            StringArray& Data)
{
    trap(context(), kKwRefModelModule, "getPayload", {{"searchKeyWords", searchKeyWords}, {"location", location}}, this,
         [&] {
             const QString kwdbKey = KeyStr(item, 2);
             StringArray values;
             item.getValues(values);
             Data.reDim(0, 5);
             Data(0) = item.author();
             Data(1) = item.title();
             Data(2) = searchKeyWords;
             Data(3) = mSerdes->getPayload(kwdbKey, values);
             Data(4) = location;
             Data(5) = QString::number(item.Votes());
             item.setLocation(location);
         });
}

}  // namespace quillo::reference
