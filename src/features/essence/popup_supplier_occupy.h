#pragma once

#include "features/essence/essence_views.h"
#include "ui/effects/effect_popup.h"
#include "ui/popup/popup_base.h"

struct Essence;
struct World;

/// Another player's essence, as an attacker sees it: its defence, what it keeps and what a victory would take.
class PopupSupplierOccupy : public Popup<PopupType::SupplierOccupy> {
public:
    /// `before` is the record held before the answer that opened the popup, null when there was none.
    void InitPopup(Shared<Essence> essence, Shared<Essence> before = nullptr, Shared<World> area = nullptr);
    void UpdateInformation();
    void Message(Button& button) override;

    /// What an occupation takes of what the essence keeps, in single precision as the server reckons it.
    static std::int64_t PlunderOf(std::int64_t kept, float rate);

private:
    void OnUpdate() override;
    void Occupy();

    Shared<Essence> _essence;
    bool _initialize = false;
    int prevSeconds = -1;
    TickingLabel _timeLabel;
    TickingLabel _shieldLabel;
};

/// Celebrates an essence taken by battle, then opens it so that its first defence can be placed.
class PopupSupplierGet : public Effect<PopupType::SupplierGet> {
public:
    void InitPopup(int essenceId, std::int64_t count, std::int64_t essenceIdx);
    void Message(Button& button) override;

private:
    void AnimationEnd() override;

    std::int64_t _essenceIdx = 0;
};
