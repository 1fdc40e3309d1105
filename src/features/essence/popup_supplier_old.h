#pragma once

#include "features/essence/essence_views.h"
#include "ui/popup/popup_base.h"

struct Essence;
struct World;

/// An essence of the older kind: the holder sees its production, producer and fuel; an attacker the defence of its
/// design and the way to attack it.
class PopupSupplierOld : public Popup<PopupType::SupplierOld> {
public:
    NESTED_ENUM(Type, int, None, Supplier, Occupy, Max);

    void InitPopup(Type kind, Shared<Essence> essence, Shared<Essence> before = nullptr, Shared<World> area = nullptr);
    void UpdateInformation();
    void UpdateFuel();
    void Message(Button& button) override;

private:
    void OnUpdate() override;
    void ShowSupplier();
    void ShowOccupy();
    void Occupy();

    Type _type = Type::None;
    Shared<Essence> _essence;
    bool _initialize = false;
    int prevSeconds = -1;
    TickingLabel _timeLabel;
    TickingLabel _shieldLabel;
};
