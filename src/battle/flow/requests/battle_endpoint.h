#pragma once

#include "app/analytics/analytics_integration.h"
#include "app/global.h"
#include "net/web/endpoint.h"
#include "state/records/battle_simulation.h"

/// How the requests of one battle endpoint differ from the others'.
struct BattleRequestRules {
    /// What `Req` writes into `_battleType`; `Battle_None` leaves it to the caller.
    BattleType sentType = BattleType::Battle_None;
    bool takesFriends = true;
    /// The screen sends it, and its answer changes the scene; the loader never sends it.
    bool isSentAtOnce = false;
    /// The battle that the loader takes the answer for, where it is not the type sent.
    BattleType loadsAs = BattleType::Battle_None;

    void Fill(BattleSimulationParamInput& input) const;
};

/// What the loader asks of a pending battle request.
class BattleRequest {
public:
    virtual ~BattleRequest() = default;
    virtual const BattleRequestRules& Rules() const = 0;
    /// The battle that the loader takes the answer for.
    virtual BattleType LoadedType() const = 0;
};

/// The server decides a battle. Its answer is applied to the account and kept as the battle record, from which the
/// loader rebuilds the battle for the scene.
template <class InputRecord, class OutputRecord>
class BattleEndpoint : public Endpoint<InputRecord, OutputRecord>, public BattleRequest {
public:
    void Req() override {
        _rules.Fill(this->_inputParam);
        WWWData::Req();
    }
    const BattleRequestRules& Rules() const override { return _rules; }
    BattleType LoadedType() const override {
        if (_rules.loadsAs != BattleType::Battle_None) return _rules.loadsAs;
        return _rules.sentType != BattleType::Battle_None ? _rules.sentType : this->_inputParam._battleType;
    }

protected:
    BattleEndpoint(std::string path, BattleRequestRules rules)
        : Endpoint<InputRecord, OutputRecord>(std::move(path)), _rules(rules) {}

    void KeepRecord() const { Global::Instance()._battleData = MakeShared<OutputRecord>(this->_outputParam); }
    /// Tells analytics how the battle of the type that the request sent has ended.
    void ReportFought(std::int64_t param1 = 0, std::int64_t param2 = 0) const {
        Analytics().Battle(this->_inputParam._battleType, this->_outputParam._win, param1, param2);
    }
    bool IsLost() const { return this->_outputParam._win == BattlePlayer::kLoss; }

private:
    BattleRequestRules _rules;
};

/// Changes to the battle scene, whose loader sends `request`.
void StartBattle(WWWData& request);

/// `StartBattle<WWWBattleOpenRegion>([&](auto& input) { input._worldId = id; })`. The battles whose answer may refuse
/// them, over essences and against the guild's bosses, go by `SendRequest` instead and change the scene themselves.
template <class T, class Fill>
void StartBattle(Fill fill) {
    T& request = WebConnector::Instance().Add<T>();
    fill(request._inputParam);
    StartBattle(request);
}

/// The family's plain member: the two base records and no path. Nothing sends it.
class WWWBattleSimulation : public Endpoint<BattleSimulationParamInput, BattleSimulationParamOutput> {
public:
    WWWBattleSimulation() : Endpoint("") {}
};
