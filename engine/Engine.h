#pragma once

// What nearly every screen needs. Headers should include only what they use.

#include "engine/action/Actions.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/MessageBox.h"
#include "engine/ui/ScrollView.h"
