#pragma once

#include "platform/animation/Animator.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/animation/SkeletalGraphic.h"
#include "platform/animation/SkeletonData.h"
