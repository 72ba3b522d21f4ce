#include "engine/core/Core.h"
int main() { vorn::Runtime rt; rt.StepFrames(3); return 0; }
