#pragma once

#include "engine/precompiled.h"

#include "di/command.h"
#include "di/injector.h"
#include "di/mediator.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/reflect/fields.h"
#include "engine/scene/component.h"
