#pragma once

// The typed answers of the web API, for the events and the session data that carry them. They come with the
// web-API client; until it is part of the build, what carries them is left out.
#if __has_include("hall/core/EngagementAnswers.h")
#include "hall/core/AccountAnswers.h"
#include "hall/core/EconomyAnswers.h"
#include "hall/core/EngagementAnswers.h"
#include "hall/core/SocialAnswers.h"
#define VERUVU_HALL_WEB_ANSWERS 1
#endif
