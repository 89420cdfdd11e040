// Included first by every header of src/platform/private: those are the
// layer's own, and game code uses the headers of src/platform instead.
#pragma once
#ifndef PV_PLATFORM_LAYER
#error "a private header of the platform layer: include the headers of src/platform instead"
#endif
