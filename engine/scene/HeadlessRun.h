#pragma once
// The scripted run's earlier name, kept while game code and its tests still use it.
#include "engine/scene/ScriptedRun.h"

namespace vorn {

using HeadlessRun = ScriptedRun;
using HeadlessRunOptions = ScriptedRunOptions;

}  // namespace vorn
