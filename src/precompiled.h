#pragma once

#include "engine/precompiled.h"
