#pragma once

#include "local/host/Centre.h"
#include "local/web/QuestBook.h"
#include "local/web/WebRouter.h"

#include <functional>

namespace veruvu::local {

/// The task lists by category, the activity-point boxes, a single quest such as the new-player gift, and
/// the claim of a finished quest's reward, which is paid once per period through the ledger. Each request
/// first empties the activity points of a past day or week.
void addQuestService(WebRouter& router, const Centre& centre, std::shared_ptr<const QuestBook> book);

/// What the captcha picture last shown to a user asks for; nothing when none was shown.
using ExpectedCode = std::function<std::optional<std::string>(UserId)>;

/// The daily sign-in: the record of a user's sign-ins, and signing in once a day, which pays the gifts of
/// the day of the run. With `verify` a sign-in carries the code of the captcha picture.
void addSignInService(WebRouter& router, const Centre& centre, std::shared_ptr<const QuestBook> book,
                      bool verify, ExpectedCode expected);

} // namespace veruvu::local
