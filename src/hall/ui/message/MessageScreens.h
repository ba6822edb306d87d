#pragma once

namespace veruvu {

/// The message centre, the ticker and the horn, under the names that the hall and its buttons use.
void registerMessageScreens();

} // namespace veruvu
