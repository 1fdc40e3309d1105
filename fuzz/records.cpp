// The records of replies, decoded from any JSON text. What decodes writes out and reads back the same.
#include "app/account/account_records.h"
#include "features/monsters/monster_records.h"
#include "features/world/camp/camp_records.h"
#include "fuzz/fuzz.h"
#include "state/records/battle_simulation.h"
#include "state/records/dungeon.h"

namespace {

template <class T>
void RoundTrip(std::string_view input) {
    Tolerate([&] {
        const std::string written = ToJson(FromJson<T>(input));
        if (ToJson(FromJson<T>(written)) != written) {
            std::fprintf(stderr, "%s does not read back: %s\n", TypeName(typeid(T)).c_str(), written.c_str());
            std::abort();
        }
    });
}

}  // namespace

void FuzzOne(std::string_view input) {
    RoundTrip<GetUserOptionParamOutput>(input);
    RoundTrip<GetMonsterParamOutput>(input);
    RoundTrip<CampParamOutput>(input);
    RoundTrip<BattleSimulationParamOutput>(input);
    RoundTrip<GetDungeonPramOutPutData>(input);
    RoundTrip<ScheduleParamOutput>(input);
}
