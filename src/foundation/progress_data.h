/*
 * Keeps a running count against a total and remembers the last count and percentage reported, so a
 * step check that answers yes also moves its own mark and changes the next answer.
 */
#pragma once

#include "foundation/util.h"

/// Counts work towards a total, and tells when enough has been done to report again.
class ProgressData {
public:
    ProgressData(int progCur, int progTotal) : _progTotal(progTotal), _progCur(progCur) {}

    void InitValue(int progCur, int progTotal) { *this = ProgressData(progCur, progTotal); }
    void Advance(int adv) { _progCur += adv; }

    bool IsPercentAdvanced(float advancedPercent) { return TakeStep(_percentOld, Percent(), advancedPercent); }
    bool IsProgressAdvanced(int advancedProg) { return TakeStep(_progOld, _progCur, advancedProg); }
    bool IsProgressDone() const { return _progCur >= _progTotal; }
    bool IsProgressZero() const { return _progCur == 0; }

    std::string GetPercentString() const { return Format("{0,0:F2} %", Percent()); }
    std::string GetProgressString() const { return Format("{0,5} / {1,5}", _progCur, _progTotal); }
    std::string GetProgressString2() const {
        return Format("{0,5} / {1,5} ( {2,0:F2} % )", _progCur, _progTotal, Percent());
    }

private:
    float Percent() const { return Util::CalcPercent(_progCur, _progTotal); }

    template <class T>
    static bool TakeStep(T& reported, T current, T step) {
        // The mark jumps to the current value and not by one step: with a step of 10, going from 0
        // to 25 reports once, and the next report is due at 35.
        const bool isDue = current - reported >= step;
        if (isDue) reported = current;
        return isDue;
    }

    int _progTotal;
    int _progCur;
    // Both marks are computed from the two fields above, which must stay declared first.
    int _progOld = _progCur;
    float _percentOld = Percent();
};
