#pragma once

// Everything that a screen is built from.
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/widget/AtlasLabel.h"
#include "engine/widget/Button.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Label.h"
#include "engine/widget/ListView.h"
#include "engine/widget/LoadingBar.h"
#include "engine/widget/Particles.h"
#include "engine/widget/RichText.h"
