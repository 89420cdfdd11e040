// Loads the GL entry points for the current context (once per process).
#pragma once
#include "layer_only.h"

bool LoadGlEntryPoints();
