// The fragment world: each event's points and the stages that the account holds, and the artifacts that its battles
// uncover, which make their item while heroes work them.

#include "design/core/battle/design_artifact.h"
#include "design/core/battle/design_artifact_type.h"
#include "design/core/items/design_item.h"
#include "design/feature/modes/design_fragment.h"
#include "design/feature/modes/design_fragment_event.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "protocol/battle/mode_battle_records.h"
#include "protocol/devtools/developer_records.h"
#include "protocol/modes/fragment_records.h"
#include "standin/accounts.h"
#include "standin/handler.h"
#include "standin/handlers/battle_parts.h"
#include "standin/handlers/hero_parts.h"
#include "standin/handlers/ticket_parts.h"
#include "state/action_points.h"
#include "state/artifact_production.h"
#include "state/records/character_record.h"

namespace {

using StageType = DesignFragmentData::StageType;

// The times that this code compares are doubles in milliseconds. Seconds from a design row or an
// estimate are therefore multiplied by 1000 before they meet a value of this clock.
double Clock() { return Util::gettimeof64bit(Util::GetCurrentTime()); }
// The same helper in the other direction, from milliseconds to a date. Regenerate uses it for the
// points' clock too, not only for artifacts.
DateTime ArtifactTime(double milliseconds) { return Util::gettimeof64bit(milliseconds); }

/// The account's state in one fragment event.
struct FragmentProgress : Record {
    // The key that EventOf searches by; it adds an entry only when none has this id, so an event
    // has one entry per account.
    int _eventId = 0;
    // May stand above the event's cap, since mailed tickets and the fragment-points command are
    // not held to it. The field has 16 bits, so each sum is cast back on its way in.
    std::int16_t _apCount = 0;
    // The moment from which Regenerate counts full hours, in milliseconds. It is not the time of
    // the last request.
    double _apTimeDouble = 0;
    // A stage's presence here is the whole record of it: for a battle stage it means won, for an
    // artifact stage it means uncovered.
    List<GetDimensionFragmentPramOutPutData> _stages;
    RECORD(Record, _eventId, _apCount, _apTimeDouble, _stages)
};

/// An artifact with the event that it belongs to.
struct HeldArtifact : ArtifactParamOutPutData {
    // Tells ArtifactsOf which artifacts to list for an event, and the deployment which event's
    // points to charge.
    int _eventId = 0;
    RECORD(ArtifactParamOutPutData, _eventId)
};

// The part of the account that this code keeps. EventOf and ArtifactOf hand out references into
// these lists, so a change made through them is a change of the account.
struct Fragments : Record {
    List<FragmentProgress> _events;
    List<HeldArtifact> _artifacts;
    RECORD(Record, _events, _artifacts)
};

// Looks only among the events that run now. Whatever goes through here, such as EventOf,
// Regenerate and PointsOf, is refused for an event that has stopped running, even if the account
// still holds progress in it.
const DesignFragmentEventData& RunningEvent(int eventId) {
    const auto running = Tables().GetFragmentEventList();
    const auto event = running.Find([&](const auto& row) { return row->_eventID == eventId; });
    Require(static_cast<bool>(event), "no such fragment event runs");
    return *event;
}

// The cap comes from the ticket item of the event, not from the event's own row. Without such an
// item it is 0, and EventOf then starts the event with no points.
int PointsCap(const DesignFragmentEventData& event) {
    const auto ticket = event.GetNeedItem();
    return ticket ? ticket->_automaticsStackCount : 0;
}

// Finds the account's progress in a running event, or begins it at the first touch, so handlers
// need no separate step to join. The running check comes first and so applies to progress already
// held as well.
FragmentProgress& EventOf(Account& account, int eventId) {
    const DesignFragmentEventData& row = RunningEvent(eventId);
    auto& events = account.Part<Fragments>()._events;
    const int at = events.FindIndex([&](const FragmentProgress& event) { return event._eventId == eventId; });
    if (at >= 0) return events[at];
    FragmentProgress& event = events.emplace_back();
    event._eventId = eventId;
    // A new event starts with full points, and its clock starts now, so no hours from before the
    // first touch are counted.
    event._apCount = static_cast<std::int16_t>(PointsCap(row));
    event._apTimeDouble = Clock();
    return event;
}

/// Adds a point for each full hour since the last update, as the client counts them.
void Regenerate(FragmentProgress& event) {
    std::int16_t gained = 0;
    DateTime after;
    // Works out both the points gained and the new time to count from; the cap is handed in so
    // that it can limit the gain.
    Util::getAPJustHourTime(ArtifactTime(event._apTimeDouble), event._apCount, gained, after,
                            PointsCap(RunningEvent(event._eventId)));
    // With no point gained the stored time must stay as it is. If it moved on every call, a client
    // that asks every few minutes would lose the part of an hour already waited and never gain a
    // point.
    if (gained < 1) return;
    event._apCount = static_cast<std::int16_t>(event._apCount + gained);
    event._apTimeDouble = Util::gettimeof64bit(after);
}

// The one place that takes a point. Hours already waited are added first, so a player whose count
// was 0 an hour ago is not refused.
void SpendPoint(FragmentProgress& event) {
    Regenerate(event);
    // Must be read before the point is taken. With a cap of 5, going from 5 to 4 restarts the
    // clock, since time spent at the cap earns nothing, while going from 4 to 3 leaves the running
    // hour alone. A count of 7 from mailed tickets also counts as full.
    const bool wasFull = event._apCount >= PointsCap(RunningEvent(event._eventId));
    Require(event._apCount >= 1, "no fragment point is left");
    --event._apCount;
    // The clock of full points starts again at the spending.
    if (wasFull) event._apTimeDouble = Clock();
}

// Not a plain reader: it regenerates first and so may change the event. Handlers call it after
// spending, so that the client sees the count that is left.
DimensionAPInfo PointsOf(FragmentProgress& event) {
    Regenerate(event);
    DimensionAPInfo points;
    points._apDesignId = RunningEvent(event._eventId)._needItemType;
    points._apCount = event._apCount;
    points._apTimeDouble = event._apTimeDouble;
    return points;
}

// Serves both as the test for a cleared battle and as the guard that keeps Note from recording a
// stage twice.
bool IsRecorded(const FragmentProgress& event, std::int16_t stage) {
    return event._stages.Any([&](const auto& held) { return held._stage == stage; });
}

// One recorded opener is enough. A stage that lists openers 3 and 4 is open as soon as 4 alone is
// recorded. Artifact stages count as openers too, because Clear records them. Stage 1 and stages
// without openers are open from the start.
bool IsOpen(const FragmentProgress& event, const DesignFragmentData& stage) {
    return stage._stage == 1 || stage._openStage.empty() ||
           stage._openStage.Any([&](std::int16_t opener) { return IsRecorded(event, opener); });
}

// Returns the held artifact itself, so that callers change it in place. It does not ask whether
// the artifact's event still runs; a caller that needs that goes through EventOf or RunningEvent.
HeldArtifact& ArtifactOf(Account& account, std::int64_t idx) {
    auto& artifacts = account.Part<Fragments>()._artifacts;
    const int at = artifacts.FindIndex([&](const HeldArtifact& artifact) { return artifact._idx == idx; });
    Require(at >= 0, "no such artifact");
    return artifacts[at];
}

// The comparison is strict: at the exact moment of its limit an artifact still lives.
bool HasEnded(const HeldArtifact& artifact) { return Clock() > artifact._limitTimeDouble; }

/// The artifact as the client stores it, with its dates read from the wire form.
ArtifactParamOutPutData Answer(const HeldArtifact& artifact) {
    ArtifactParamOutPutData answer;
    answer.Copy(artifact);
    return answer;
}

/// What the heroes have made since the last production, one whole interval at a time, up to the artifact's end and
/// the most that it keeps.
void Produce(Account& account, HeldArtifact& artifact) {
    // Time after the artifact's end is never counted, however late the next request comes.
    const double until = std::min(Clock(), artifact._limitTimeDouble);
    if (artifact._characterDataList.empty()) {
        // With nobody at work the clock is moved along, so idle time is not paid to heroes who
        // come later. The max keeps it from going backwards when the limit lies before the last
        // production, as it can after artifact-expire.
        artifact._lastProduceTimeDouble = std::max(artifact._lastProduceTimeDouble, until);
        return;
    }
    List<Shared<Character>> heroes;
    // The heroes are taken from the roster as it stands now, so their present state applies to the
    // whole stretch since the last production.
    for (const auto& hero : artifact._characterDataList) heroes.Add(account.GetHero(hero._charIdx).ToCharacter());
    const ArtifactEstimate estimate = ArtifactEstimate::Of(heroes, artifact._artifactType);
    const bool isKnown = estimate.timeKnown && estimate.amountKnown && estimate.maximumKnown;
    // Returns without moving the clock, so the time is still there to be counted once an estimate
    // can be made. The test of the seconds also keeps the division below from dividing by zero.
    if (!isKnown || estimate.seconds < 1) return;
    const double interval = estimate.seconds * 1000.0;
    // Only whole intervals count. With 600 seconds an interval is 600000; after 1500000
    // milliseconds that gives 2 steps.
    const std::int64_t steps = ToInt64((until - artifact._lastProduceTimeDouble) / interval);
    if (steps < 1) return;
    // Moved by the intervals paid, not to the present, so the remainder carries over. In the
    // example it advances by 1200000 and the other 300000 count towards the next step.
    artifact._lastProduceTimeDouble += static_cast<double>(steps) * interval;
    // The clock above has moved even when the store is full, so work done at the maximum is not
    // made up for after collecting.
    artifact._getResource = std::min(artifact._getResource + steps * estimate.amount, estimate.maximum);
}

/// A new artifact of the stage's design row, whose life starts now.
std::int64_t Uncover(Account& account, int eventId, const DesignFragmentData& stage) {
    // Without a design row nothing is added and the index is 0, which Note then keeps with the
    // stage.
    const auto design = Tables().GetArtifact(stage._artifactId);
    if (!design) return 0;
    HeldArtifact& artifact = account.Part<Fragments>()._artifacts.emplace_back();
    artifact._idx = account.NewIndex();
    artifact._eventId = eventId;
    artifact._artifactId = design->_id;
    artifact._artifactType = design->_type;
    // Production is counted from the birth of the artifact, but until heroes arrive Produce only
    // moves this time along.
    artifact._startTimeDouble = artifact._lastProduceTimeDouble = Clock();
    // The design gives the life in seconds; the limit is a moment on the clock in milliseconds.
    artifact._limitTimeDouble = Clock() + design->_lifeTime * 1000.0;
    return artifact._idx;
}

void Note(Account& account, FragmentProgress& event, const DesignFragmentData& stage) {
    // Makes a second call for the same stage harmless. Without it an artifact stage with two
    // openers would uncover a new artifact as each of them is cleared.
    if (IsRecorded(event, stage._stage)) return;
    auto& held = event._stages.emplace_back();
    held._stage = stage._stage;
    held._stageType = static_cast<std::int16_t>(stage._stageType);
    // Uncover adds to the list of artifacts, not to the stages, so the reference to the new record
    // still holds here.
    if (stage._stageType == StageType::Artifact) held._artifactIdx = Uncover(account, event._eventId, stage);
}

/// A cleared stage, and the artifacts of the artifact stages that it opens.
void Clear(Account& account, FragmentProgress& event, const DesignFragmentData& stage) {
    // Records the stage itself first, then looks one step ahead. Artifact stages have no battle to
    // win, so this is how they come to be recorded and can open further stages in turn. Battle
    // stages that become open are left unrecorded until they are won.
    Note(account, event, stage);
    for (const std::int16_t next : Tables().FindFragmentNextOpenStage(event._eventId, stage._stage)) {
        const auto row = Tables().GetFragment(event._eventId, next);
        if (row && row->_stageType == StageType::Artifact) Note(account, event, *row);
    }
}

// Brings each artifact of the event up to date before it is answered, so listing them changes the
// account. It does not check the event; callers do that beforehand.
List<ArtifactParamOutPutData> ArtifactsOf(Account& account, int eventId) {
    List<ArtifactParamOutPutData> answers;
    for (HeldArtifact& artifact : account.Part<Fragments>()._artifacts) {
        if (artifact._eventId != eventId) continue;
        Produce(account, artifact);
        answers.Add(Answer(artifact));
    }
    return answers;
}

// Asks about every artifact, or about one when it is given. That one is recognised by its address,
// so it must be the held artifact and not a copy.
bool IsOnArtifact(Account& account, std::int64_t idx, const HeldArtifact* only = nullptr) {
    const auto holds = [&](const HeldArtifact& artifact) {
        return (!only || &artifact == only) &&
               artifact._characterDataList.Any([&](const auto& hero) { return hero._charIdx == idx; });
    };
    return account.Part<Fragments>()._artifacts.Any(holds);
}

const Workplace kArtifactWork([](Account& account, std::int64_t idx, bool isMonster) {
    // Monsters are ruled out before the search, since the crews hold heroes' indices only.
    return !isMonster && IsOnArtifact(account, idx);
});

/// Checks the heroes asked for against the account and the artifact's type, and takes their designs from the roster.
List<ArtifactCharacterParamOutputData> Crew(Account& account, const HeldArtifact& artifact,
                                            const List<ArtifactCharacterParamOutputData>& asked) {
    // An empty list passes and gives an empty crew, which is how a player takes everybody off an
    // artifact.
    Require(asked.Count() <= 2, "two heroes at most");
    const auto type = Tables().GetArtifactType(artifact._artifactType);
    List<ArtifactCharacterParamOutputData> crew;
    for (const auto& hero : asked) {
        Require(hero._slotNum == 1 || hero._slotNum == 2, "no such slot");
        // Compared with the members accepted so far, so the second of two equal slots is the one
        // refused. The next check does the same for heroes.
        Require(!crew.Any([&](const auto& other) { return other._slotNum == hero._slotNum; }), "a slot taken twice");
        Require(!crew.Any([&](const auto& other) { return other._charIdx == hero._charIdx; }), "a hero twice");
        // A hero who already works this artifact counts as here, so the crew can be rearranged or
        // a second hero added. Without the last argument the artifact itself would make its own
        // heroes busy.
        RequireFreeOrHere(account, hero._charIdx, false, IsOnArtifact(account, hero._charIdx, &artifact));
        const int design = account.GetHero(hero._charIdx)._characterId;
        // When the artifact's type has no design row, there is no restriction on heroes.
        Require(!type || type->CheckAbleCharacter(design), "that hero may not work this artifact");
        auto& member = crew.emplace_back(hero);
        // The design is written over whatever the request said, so the stored crew agrees with the
        // roster.
        member._charId = design;
    }
    return crew;
}

const Handler kGetDimensionFragment("content/dimension/getDimensionFragment/",
                                    [](Account& account, const GetDimensionFragmentParamInput& in,
                                       GetDimensionFragmentParamOutput& out) {
                                        // The first request for an event also begins the account's
                                        // progress in it, with full points.
                                        FragmentProgress& event = EventOf(account, in._fragmentEventID);
                                        out._fragmentEventID = in._fragmentEventID;
                                        out._APInfo = PointsOf(event);
                                        out._stageList = event._stages;
                                        out._artifactList = ArtifactsOf(account, in._fragmentEventID);
                                    });

const Handler kGetArtifact("content/dimension/getArtifact/",
                           [](Account& account, const GetArtifactParamInput& in, GetArtifactParamOutput& out) {
                               for (const int eventId : in._fragmentEventIDList) {
                                   // Called only for its refusal, as ArtifactsOf does not check
                                   // the event. One event that does not run refuses the whole
                                   // request.
                                   RunningEvent(eventId);
                                   out._artifactList.Append(ArtifactsOf(account, eventId));
                               }
                               out._fragmentEventIDList = in._fragmentEventIDList;
                           });

const Handler kCalcArtifact("content/dimension/calcArtifact/",
                            [](Account& account, const CalcArtifactParamInput& in, CalcArtifactParamOutput& out) {
                                // Brings the named artifacts up to date without collecting
                                // anything. They may belong to different events.
                                for (const std::int64_t idx : in._artifactIdxList) {
                                    HeldArtifact& artifact = ArtifactOf(account, idx);
                                    Produce(account, artifact);
                                    out._artifactList.Add(Answer(artifact));
                                }
                            });

const Handler kDeployArtifact("content/dimension/deployArtifact/",
                              [](Account& account, const DeployArtifactParamInput& in, DeployArtifactParamOutput& out) {
                                  HeldArtifact& artifact = ArtifactOf(account, in._artifactIdx);
                                  // Refuses the deployment once the event has stopped running, in
                                  // both branches. It may add an event, but not to the list that
                                  // the artifact's reference points into.
                                  FragmentProgress& event = EventOf(account, artifact._eventId);
                                  // Settles the old crew's work before anything changes. Later the
                                  // new crew would be credited with it, or the reset of the clock
                                  // below would lose it.
                                  Produce(account, artifact);
                                  if (in._isDestroy) {
                                      // Heroes are dismissed this way only after the end; during
                                      // the artifact's life an empty crew does it. What they have
                                      // made stays in the artifact until it is collected.
                                      Require(HasEnded(artifact), "the artifact still lives");
                                      Require(!artifact._characterDataList.empty(), "nobody works it");
                                      artifact._characterDataList.clear();
                                  } else {
                                      Require(!HasEnded(artifact), "the artifact's life is over");
                                      // Checked in full before a point is spent, so that an
                                      // unsuitable hero is refused before the count is touched.
                                      List<ArtifactCharacterParamOutputData> crew =
                                          Crew(account, artifact, in._characterDataList);
                                      // The first heroes cost a point; the artifact is worked for nothing after that.
                                      if (!crew.empty() && !artifact._useAP) {
                                          // Marked as used only after the point is really taken.
                                          // The mark is not removed when the heroes leave, so a
                                          // later crew is free.
                                          SpendPoint(event);
                                          artifact._useAP = true;
                                      }
                                      artifact._characterDataList = std::move(crew);
                                      // A new crew begins a fresh interval. If the interval is 10
                                      // minutes and the crew changes after 9, those 9 minutes are
                                      // not carried over.
                                      artifact._lastProduceTimeDouble = Clock();
                                  }
                                  out._artifactIdx = artifact._idx;
                                  out._APInfo = PointsOf(event);
                                  out._artifactData = Answer(artifact);
                                  out._isDestroy = in._isDestroy;
                              });

const Handler kGetArtifactProduction("content/dimension/getArtifactProduction/",
                                     [](Account& account, const GetArtifactProductionParamInput& in,
                                        GetArtifactProductionParamOutput& out) {
                                         HeldArtifact& artifact = ArtifactOf(account, in._artifactIdx);
                                         // Must come before the store is emptied, so that
                                         // intervals finished since the last request are collected
                                         // as well.
                                         Produce(account, artifact);
                                         const auto design = Tables().GetArtifact(artifact._artifactId);
                                         // Reads the store and empties it in one step, so the same
                                         // amount cannot be collected twice.
                                         const std::int64_t made = std::exchange(artifact._getResource, 0);
                                         if (design && made > 0) account.Give(design->_itemType, made);
                                         // What an artifact past its life has made is its last: its heroes go home.
                                         out._isDestroy = HasEnded(artifact) && !artifact._characterDataList.empty();
                                         // The flag above has to be set before this, because it
                                         // depends on the crew still being there. A second
                                         // collection finds nobody and reports false.
                                         if (out._isDestroy) artifact._characterDataList.clear();
                                         out._getResource = made;
                                         out._artifact = Answer(artifact);
                                         // Read after the giving, so that the made items are among
                                         // the changes.
                                         out._itemList = account.Changes();
                                     });

const Handler kDimensionFragment(
    "content/battle/battleDimensionFragment/",
    [](Account& account, const BattleDimensionFragmentParamInput& in, BattleDimensionFragmentParamOutput& out) {
        FragmentProgress& event = EventOf(account, in._fragmentEventID);
        const auto row = Tables().GetFragment(in._fragmentEventID, in._stage);
        Require(static_cast<bool>(row), "no such stage");
        const DesignFragmentData& stage = *row;
        // Artifact stages are refused here; they are recorded by Clear when a stage that opens
        // them is won.
        Require(stage._stageType == StageType::DefenseMonster, "no battle is fought there");
        Require(IsOpen(event, stage), "that stage is still locked");
        // A stage can be won once, so its reward and its artifacts come once too. A lost battle
        // leaves no record and may be tried again.
        Require(!IsRecorded(event, stage._stage), "that stage is cleared");
        // The request holds one flag for each buff, in the order of the stage's own list. Fewer
        // flags are allowed, and those left out count as not chosen.
        Require(in._activeBuff.Count() <= stage._buffSkill.Count(), "no such buff");
        // Spent after the checks on the stage and before the fight, so a lost battle costs a point
        // as well.
        SpendPoint(event);
        for (int i = 0; i < in._activeBuff.Count(); ++i) {
            // The flag's position picks both the cost's type and its amount. With flags false and
            // true only the second buff is paid for.
            if (in._activeBuff[i]) account.Take(stage._buffCostType.Get(i), stage._buffCostValue.Get(i));
        }
        if (FightStage(account, in, out, stage._id)) {
            Clear(account, event, stage);
            // A stage without a reward type leaves the reward list empty.
            if (stage._rewardType > 0)
                out._rewardList = GiveRewards(account, {{stage._rewardType, stage._rewardValue}});
        }
        out._fragmentEventID = in._fragmentEventID;
        out._stage = in._stage;
        Settle(account, out);
    });

/// Mailed tickets go to every running event that they are the tickets of, past its cap if need be.
const TicketKeeper kFragmentTickets([](Account& account, int itemId, std::int64_t count,
                                       List<Shared<DimensionAPInfo>>& points) {
    // Stays false when no running event uses the item as its ticket, which tells the caller that
    // the item was not taken here.
    bool isKept = false;
    for (const auto& row : Tables().GetFragmentEventList()) {
        if (row->_needItemType != itemId) continue;
        FragmentProgress& event = EventOf(account, row->_eventID);
        // Hours already waited are added first, while the count is still measured against the cap
        // without the mailed points.
        Regenerate(event);
        // The sum is made in 64 bits and held to 32767, the most that the field can take, before
        // it is narrowed.
        event._apCount = static_cast<std::int16_t>(std::min<std::int64_t>(event._apCount + count, INT16_MAX));
        points.Add(MakeShared<DimensionAPInfo>(PointsOf(event)));
        isKept = true;
    }
    return isKept;
});

/// The developers' reset forgets the stages asked for; their clear holds them, as battles won would.
const Handler kResetFragment("test/resetFragment/", [](Account& account, const ResetFragmentParamInput& in,
                                                       WWWParamOutput&) {
    Require(Tables().GetFragmentEvent(in._fragmentEventID) != nullptr, "No such fragment");
    // Stage 0 stands for all stages of the event.
    Require(in._stage == 0 || Tables().GetFragment(in._fragmentEventID, in._stage), "No such stage");
    FragmentProgress& event = EventOf(account, in._fragmentEventID);
    const auto isAsked = [&](std::int16_t stage) { return in._stage == 0 || stage == in._stage; };
    if (!in._isClear) {
        // Only the records of the stages go; artifacts already uncovered stay with the account.
        event._stages.RemoveIf([&](const auto& held) { return isAsked(held._stage); });
        return;
    }
    for (const auto& stage : Tables().GetFragmentList(in._fragmentEventID)) {
        // Artifact stages are passed over because Clear records them with the battle stage that
        // opens them. Asking to clear an artifact stage by its own number therefore changes
        // nothing.
        if (isAsked(stage->_stage) && stage->_stageType == StageType::DefenseMonster) Clear(account, event, *stage);
    }
});

// The commands name no account, so they act on the latest one.
Account& Holder() { return Accounts::Instance().Latest(); }

/// `fragment-points EVENT N`: the points that the account holds in the event, as of now.
const StandInCommand kFragmentPoints("fragment-points", [](const StandInCommand::Words& words) {
    FragmentProgress& event = EventOf(Holder(), ParseInt(words[0]));
    event._apCount = static_cast<std::int16_t>(ParseInt(words[1]));
    // Restarted so that hours waited before the command are not added on top of the number asked
    // for.
    event._apTimeDouble = Clock();
    return std::string();
});

/// `fragment-clear EVENT STAGE`: the stage is cleared, uncovering the artifacts that it opens.
const StandInCommand kFragmentClear("fragment-clear", [](const StandInCommand::Words& words) {
    const int eventId = ParseInt(words[0]);
    const auto stage = Tables().GetFragment(eventId, ParseInt(words[1]));
    Require(static_cast<bool>(stage), "no such stage");
    // Skips what a battle would check and cost: the stage need not be open, no point is spent and
    // no reward is given.
    Clear(Holder(), EventOf(Holder(), eventId), *stage);
    return std::string();
});

/// `artifact-expire`: every artifact of the account reaches the end of its life, with what it has made until then.
const StandInCommand kArtifactExpire("artifact-expire", [](const StandInCommand::Words&) {
    Account& account = Holder();
    for (HeldArtifact& artifact : account.Part<Fragments>()._artifacts) {
        // Has to come before the limit moves, since production stops at the limit and the last
        // stretch would be cut off.
        Produce(account, artifact);
        // One second in the past makes HasEnded true at once. The min leaves an artifact that
        // ended earlier with its own end.
        artifact._limitTimeDouble = std::min(artifact._limitTimeDouble, Clock() - 1000);
    }
    return std::string();
});

/// `artifact-produce AMOUNT`: every artifact of the account has made so much more, waiting to be collected.
const StandInCommand kArtifactProduce("artifact-produce", [](const StandInCommand::Words& words) {
    // Added straight to the store, without regard to the crew, the clock or the most that the
    // artifact keeps.
    for (HeldArtifact& artifact : Holder().Part<Fragments>()._artifacts) artifact._getResource += ParseLong(words[0]);
    return std::string();
});

}  // namespace
