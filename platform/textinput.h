#pragma once

#include "platform/textinput/InputField.h"
