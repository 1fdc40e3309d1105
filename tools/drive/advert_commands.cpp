#include "platform/services/providers.h"
#include "tools/drive/driver.h"
#include "tools/drive/script.h"

namespace {

enum class AdvertEnding { Watched, CutShort, None };

/// An advert that ends at once, as the script said.
class ScriptedAdvert : public RewardedAdvert {
public:
    explicit ScriptedAdvert(const AdvertEnding& ending) : _ending(ending) {}
    bool IsLoaded() const override { return _ending != AdvertEnding::None; }
    void Show() override {
        if (_ending == AdvertEnding::None) return onFailedToShow();
        if (_ending == AdvertEnding::Watched) onRewardEarned();
        onClosed();
    }

private:
    const AdvertEnding& _ending;
};

class ScriptedAdverts : public Adverts {
public:
    explicit ScriptedAdverts(const AdvertEnding& ending) : _ending(ending) {}
    Shared<RewardedAdvert> Request(std::string_view) override { return MakeShared<ScriptedAdvert>(_ending); }

private:
    const AdvertEnding& _ending;
};

/// Keeps the client's advert network the script's across its restarts.
class AdvertScript : public DriveExtension {
public:
    void OnFrame(Driver&) override {
        if (!dynamic_cast<ScriptedAdverts*>(FindService<Adverts>())) ProvideService<Adverts, ScriptedAdverts>(_ending);
    }

    // As on a desktop, where no network has an advert.
    AdvertEnding _ending = AdvertEnding::None;
};

const DriveExtensionType kAdvertScript{std::type_identity<AdvertScript>()};

// How every advert from now on ends: watched to its reward, cut short, or none to be had.
const DriveCommand kAdvert("advert watched|cut-short|none", [](Driver& driver, const DriveArguments& arguments) {
    AdvertEnding& ending = driver.Extension<AdvertScript>()._ending;
    if (arguments[0] == "watched")
        ending = AdvertEnding::Watched;
    else if (arguments[0] == "cut-short")
        ending = AdvertEnding::CutShort;
    else if (arguments[0] == "none")
        ending = AdvertEnding::None;
    else
        throw Error("An advert is watched, cut-short or none");
});

}  // namespace
