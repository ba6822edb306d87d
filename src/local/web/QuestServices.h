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

/// Whether the typed code answers the captcha picture last shown to the user. A right answer spends the
/// picture; a wrong one leaves it, so that a mistyped code costs the player nothing.
using CodeCheck = std::function<bool(UserId, const std::optional<std::string>& typed)>;

/// The daily sign-in: the record of a user's sign-ins, and signing in once a day, which pays the gifts of
/// the day of the run. With `verify` a sign-in carries the code of the captcha picture.
void addSignInService(WebRouter& router, const Centre& centre, std::shared_ptr<const QuestBook> book,
                      bool verify, CodeCheck check);

} // namespace veruvu::local
