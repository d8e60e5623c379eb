#pragma once
// The asset manager's vocabularies: the resource types of typed loads (the member
// name is the first folder), the bundle modes of the application configuration and the kinds of
// download protocol.
#include "engine/core/Enum.h"

ENGINE_ENUM(RESOURCE_TYPE, (UI, 0), (Texture, 1), (Sound, 2), (Camera, 3), (PlayerPhoto, 4), (TBL, 5), (total, 6))

// full: everything from the built-in resources, patch steps complete at once; patch: bundles
// patched from the content server and preferred at load time.
ENGINE_ENUM(BundleMode, (full, 0), (patch, 1), (total, 2))

ENGINE_ENUM(CDN, (FTP, 0), (HTTP, 1), (total, 2))
