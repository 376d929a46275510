#pragma once

#include "platform/files/Drafts.h"
#include "platform/files/Files.h"
#include "platform/files/OwnFolder.h"
#include "platform/files/RotatingFile.h"
