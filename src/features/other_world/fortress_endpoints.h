#pragma once

#include "net/web/endpoint.h"
#include "protocol/other_world/fortress_records.h"

/// Gives up a fortress.
class WWWCancelFortress : public Endpoint<CancelFortressParamInput, CancelFortressParamOutput> {
public:
    WWWCancelFortress() : Endpoint("content/otherworld/cancelFortress/") {}

private:
    void OnSuccess() override;
};

/// Gives up several fortresses at once.
class WWWCancelFortressMulti : public Endpoint<CancelFortressMultiParamInput, CancelFortressMultiParamOutput> {
public:
    WWWCancelFortressMulti() : Endpoint("content/otherworld/cancelFortressMulti/") {}

private:
    void OnSuccess() override;
};

/// Buys a fortress's siege, which lets its monsters be caught.
class WWWSetFortressSiegeState : public Endpoint<SetFortressSiegeStateParamInput, SetFortressSiegeStateParamOutput> {
public:
    WWWSetFortressSiegeState() : Endpoint("content/otherworld/setFortressSiegeState/") {}

    void Req() override;

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Clears a fortress without a battle: by the lord's level, or spending sweep tickets.
class WWWSweepFortress : public Endpoint<SweepFortressParamInput, SweepFortressParamOutput> {
public:
    WWWSweepFortress() : Endpoint("content/otherworld/SweepFortress/") {}

    /// After the skip animation: the caught monsters first, then the result. The popups own the answer.
    static void CallBackAni(const Shared<SweepFortressParamOutput>& answer);

private:
    void OnSuccess() override;
};

/// Clears several fortresses at once.
class WWWSweepFortressMulti : public Endpoint<SweepFortressMultiParamInput, SweepFortressMultiParamOutput> {
public:
    WWWSweepFortressMulti() : Endpoint("content/otherworld/SweepFortressMulti/") {}

    /// Applies a multi clear of `worldId`'s fortresses, and starts its animation.
    static void Apply(const SweepFortressMultiParamOutput& out, int worldId);
    static void CallBackAni(const Shared<SweepFortressMultiParamOutput>& answer);

private:
    void OnSuccess() override;
};
