/*
 * Copies an artifact record whole, then rebuilds its three dates from the doubles that `RECORD`
 * lists.
 */
#include "state/records/dimension.h"

#include "foundation/util.h"

void ArtifactParamOutPutData::Copy(const ArtifactParamOutPutData& from) {
    *this = from;
    _lastProduceTime = Util::gettimeof64bit(_lastProduceTimeDouble);
    _startTime = Util::gettimeof64bit(_startTimeDouble);
    _limitTime = Util::gettimeof64bit(_limitTimeDouble);
}
