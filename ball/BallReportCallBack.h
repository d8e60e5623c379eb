#pragma once
// The receiver of a ball's reports; at most one is installed.
#include "ball/ObjectReportType.h"

#include <functional>

using BallReportCallBack = std::function<void(ObjectReportType)>;
