#pragma once

#include "protocol/titles/title_records.h"

/// The counters that lead to titles, and the titles whose reward has been taken.
class TitleManager {
public:
    using Counters = List<Shared<TitleProgressData>>;

    static TitleManager& Instance() { return Service<TitleManager>(); }
    void Clear() { *this = {}; }

    void SetTitleProgressList(const Counters& list) { _progressList = list; }
    /// Stores a counter, and announces the title that it has just reached.
    void UpdateProgressData(const TitleProgressData& counter);
    static void SortProgressData(Counters& list);
    const Counters& GetProgressList() const { return _progressList; }
    Counters GeProgressListFromType(TitleType type) const;
    Shared<TitleProgressData> GetProgressData(TitleType type, int condition) const;
    /// 0 without a counter.
    int GetCount(TitleType type, int condition) const;
    /// The title that a counter leads to, or -1.
    static int CheckProgressType(TitleType type, int condition, int value);

    void CallUpdateProgress(TitleType type, int condition = 0, int addValue = 1) const;
    /// Reports an event once for each of the type's titles whose condition `grade` meets.
    void CallUpdateProgressForGrade(TitleType type, int grade, int addValue = 1) const;
    /// Announces the title that a mission, a union or a collection grants, if there is one.
    static void AnnounceGranted(TitleType type, int id);

    void SetRewardList(const List<int>& titleIds) { _receivedRewardList = titleIds; }
    void AddReward(int titleId);
    bool ContainsReceivedReward(int titleId) const { return _receivedRewardList.Contains(titleId); }
    bool IsPossibleReward(int titleId) const;
    void CallReceiveReward(int titleId) const;

private:
    bool HasCountedTo(const DesignTitleData& title) const;

    Counters _progressList;
    List<int> _receivedRewardList;
};
