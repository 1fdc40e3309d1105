#pragma once

#include "features/essence/essence_views.h"
#include "ui/popup/popup_base.h"

struct Essence;
struct World;

/// "3 days left", "5 hours left" and so on, in whole units truncated.
std::string EssenceLifeText(TimeSpan left);
/// The deposit's remains as the lists and the popup show them.
std::string EssenceDepositText(const Essence& essence);
/// What is left against the whole deposit, on the gauge of every essence screen.
std::string EssenceGaugeText(const Essence& essence);

/// The player's own essence: its deposit, production, fuel, shield and defence.
class PopupSupplier : public Popup<PopupType::Supplier> {
public:
    /// `before` is the record held before the answer that opened the popup.
    void InitPopup(Shared<Essence> essence, Shared<Essence> before = nullptr, Shared<World> area = nullptr);
    void UpdateInformation(Shared<Essence> essence = nullptr);
    void UpdateSkill();
    void UpdateBlind();
    void UpdateFuel();
    void SendExtendHide();
    void Message(Button& button) override;

private:
    void OnUpdate() override;
    /// Looks the essence up again, since every answer replaces the record; false once it is no longer the player's.
    bool Reload();
    void TellChanged();
    void ShowDefence();
    void ShowProducer();
    void PressHide(Button& button, int slot);
    void BuyHideSlot();

    Shared<Essence> _essence;
    bool _initialize = false;
    int prevSeconds = -1;
    TickingLabel _timeLabel;
    TickingLabel _shieldLabel;
    std::uint8_t _cntBlind = 0;
};
