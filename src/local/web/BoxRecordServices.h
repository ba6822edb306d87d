#pragma once

#include "local/host/Centre.h"
#include "local/web/WebRouter.h"

namespace veruvu::local {

/// The round logs of the private tables that a player finished, fetched by what is newer than the mark of
/// the last answer, for the games that the request names. Brings the private tables' own store tables.
void addBoxRecordService(WebRouter& router, const Centre& centre);

} // namespace veruvu::local
