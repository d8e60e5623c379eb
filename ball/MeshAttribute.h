#pragma once
// The kind of surface a stadium collider stands for; Max stands for none (the ground).
#include "engine/core/Enum.h"

ENGINE_ENUM(MeshAttribute, (NN_Normal, 0), (IR_WireMesh, 1), (HD_Cement, 2), (FS_Fence, 3), (WB_Web, 4), (MD_Mound, 5),
            (HR_HomerunChecker, 6), (HD_Stand, 7), (OT_Stadium, 8), (TG_Target, 9), (Max, 10))
