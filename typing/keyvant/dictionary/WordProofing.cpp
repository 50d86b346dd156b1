#include "typing/keyvant/dictionary/WordProofing.h"

#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/Error.h"
#include "platform/host/Proofing.h"
#include "typing/keyvant/Library.h"

namespace quillo::keyvant {

namespace {

class ApplicationSynonymInfo final : public WordSynonymInfo {
public:
    explicit ApplicationSynonymInfo(host::SynonymInfoPtr info) : info_(std::move(info)) {}
    qint32 MeaningCount() const override { return info_->MeaningCount(); }
    Array<QString> meaningList() const override { return info_->MeaningList(); }
    Array<QString> SynonymList(const QString& meaning) const override { return info_->SynonymList(meaning); }
    Array<QString> AntonymList() const override { return info_->AntonymList(); }
    Array<qint32> PartOfSpeechList() const override { return info_->PartOfSpeechList(); }

private:
    host::SynonymInfoPtr info_;
};

class ApplicationSuggestions final : public WordSpellingSuggestions {
public:
    explicit ApplicationSuggestions(host::SpellingSuggestionsPtr suggestions) : suggestions_(std::move(suggestions)) {}
    qint32 count() const override { return suggestions_->Count(); }
    QString itemName(qint32 n) const override { return suggestions_->Item(n)->Name(); }

private:
    host::SpellingSuggestionsPtr suggestions_;
};

class ApplicationProofing final : public WordProofing {
public:
    explicit ApplicationProofing(LibraryContext& ctx) : ctx_(ctx) {}

    bool installed() override { return host::proofing::installed(); }
    std::shared_ptr<WordSynonymInfo> synonymInfo(const QString& word) override
    {
        return std::make_shared<ApplicationSynonymInfo>(application().synonymInfo(word));
    }
    std::shared_ptr<WordSpellingSuggestions> GetSpellingSuggestions(const QString& word, bool IgnoreUppercase) override
    {
        return std::make_shared<ApplicationSuggestions>(application().GetSpellingSuggestions(word, IgnoreUppercase));
    }

private:
    host::HostApplication& application() const
    {
        host::HostApplication* word = CommonWordInteractionFunctions::Application(ctx_);
        if (!word)
            throw Error::objectNotSet(ctx_.name());
        return *word;
    }

    LibraryContext& ctx_;
};

}  // namespace

WordProofingPtr applicationProofing(LibraryContext& ctx) { return std::make_shared<ApplicationProofing>(ctx); }

}  // namespace quillo::keyvant
