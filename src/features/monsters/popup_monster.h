#pragma once

#include "model/monster.h"
#include "ui/popup/popup_base.h"

class MonsterList;

/// The player's monsters, with the chosen one in detail; in its sell mode, up to sixty are picked and sold together.
class PopupMonster : public Popup<PopupType::Monster> {
public:
    static constexpr int kSellCount = 60;

    void InitPopup();
    void Message(Button& button) override;
    /// Redraws the monster that is shown.
    void UpdateSelectMonster();
    /// Rebuilds the list and redraws the monster that is shown. The answers that staff a dungeon or a camp start the
    /// list again from the top, with nothing selected; other answers keep it where it stands.
    void OnPostsChanged(bool isFromStart = false);
    /// Rebuilds the sale panel from the list's selection.
    void initSellList();
    void OnMaterialsUsed() { OnPostsChanged(); }
    /// The sale's price has been confirmed.
    void OnSell();
    MonsterList& getMonsterList() const { return *_listScript; }
    bool isSell() const { return _isSell; }

    /// The sale's price, summed in 32 bits as the server does; it is shown, never sent.
    static int SalePrice(const List<Shared<Monster>>& monsters);

    /// Monsters are being picked for sale.
    bool _isSell = false;
    /// Set while a withdrawal from an essence is on its way, so that the essence's answer opens nothing.
    bool _isEssenceChange = false;

private:
    Shared<Monster> Shown() const;
    void ListSwitch();
    void OnSellBack();
    void EnterSellMode();
    void SelectMonster(const Shared<BaseObject>& data);
    void ShowDetails(const Monster& monster);
    void ShowLocation(const Monster& monster);
    void moveUrl(const std::string& url);
    void ToggleLock();
    void Withdraw(Button& button);
    void WithdrawFromEssence(const Monster& monster, Button& button);
    void AskPrice();
    void SelectSellMonster(int position);

    Handle<MonsterList> _listScript;
    std::int64_t _infoIdx = 0;
    List<Shared<Monster>> _sellList;
};
