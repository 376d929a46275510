#pragma once

#include "platform/particles/ParticleSystem.h"
#include "platform/particles/UIParticleEffect.h"
